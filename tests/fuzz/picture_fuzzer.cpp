#include <cstdlib>

#include "platform/pictures/PictureCodec.h"

// Any bytes give either whole frames or an error. tests/platform/pictures holds seeds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto picture = velmora::DecodePicture({reinterpret_cast<const char*>(data), size});
    if (picture.frames.empty() == picture.error.empty()) std::abort();
    for (const auto& [cutout, endTime] : picture.frames) {
        if (cutout.Width() <= 0 || cutout.Height() <= 0) std::abort();
        if (cutout.Texels().size() != size_t{4} * cutout.Kept().width * cutout.Kept().height) std::abort();
    }
    return 0;
}
