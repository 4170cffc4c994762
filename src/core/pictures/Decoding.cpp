#include "core/pictures/Decoding.h"

namespace velmora {

FrameList ToFrames(DecodedPicture picture, const std::string& name) {
    FrameList frames;
    for (PictureFrame& frame : picture.frames) {
        const TexturePtr texture = Texture::Create(std::move(frame.picture));
        const Sprite sprite{.name = name, .texture = texture, .rect = {{}, texture->Size()}};
        frames.push_back({std::make_shared<Sprite>(sprite), frame.endTime});
    }
    return frames;
}

FrameList DecodeDownloadedImages(std::string_view data) {
    return ToFrames(DecodePicture(data));
}

FrameList BlankPicture() {
    FrameList frames{{Sprite::Create(Bitmap(1, 1))}};
    frames.front().isStandIn = true;
    return frames;
}

bool IsBlank(const FrameList& frames) {
    return frames.empty() || frames.front().isStandIn;
}

} // namespace velmora
