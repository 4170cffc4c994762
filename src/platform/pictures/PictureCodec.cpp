/*
 * Turns PNG, JPEG and WebP bytes into cutouts, and bitmaps into PNG or JPEG bytes. `DecodePicture`
 * leads to `DecodeFrames`, which picks a decoder by the leading bytes; the decoder learns the size
 * from the header, and that decides whether it must wait for its turn and whether it goes on at
 * all. Failures inside are exceptions: `DecodePicture` turns them into the `error` text, while the
 * encoders let them out to the caller. Threads share one mutex for large pictures, and each has
 * its own canvas for small PNGs.
 */
#include "platform/pictures/PictureCodec.h"

#include <png.h>
#include <turbojpeg.h>
#include <webp/demux.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/SharedLibrary.h"
#include "platform/pictures/Orientation.h"
#include "platform/storage/Files.h"

namespace velmora {

namespace {

// Red, green, blue and alpha, a byte each, in rows without padding; the codecs below are therefore
// given a stride of 0.
constexpr int kChannels = 4;
/// For all frames together, so that a few hostile bytes cannot claim the machine's memory.
constexpr uint64_t kMaxPixels = 64 << 20;
constexpr uint64_t kMaxSide = 16384;
// 524,288 pixels, such as 1024 by 512, or 2 MB of canvas. The same limit decides who waits for a
// turn, so a PNG on the reused canvas never does.
constexpr uint64_t kMaxReusedPixels = 1 << 19;

using JpegHandle = std::unique_ptr<void, decltype(&tjDestroy)>;

// clang-format off
#define VELMORA_PNG_FUNCTIONS(X) \
    X(png_, image_begin_read_from_memory) X(png_, image_finish_read) X(png_, image_free) X(png_, image_write_to_memory)
// clang-format on

/// libpng is loaded with the first PNG: FreeType needs the shared library too, so it cannot be linked in, and
/// neither needs it before the first frame.
struct PngLibrary {
    VELMORA_PNG_FUNCTIONS(VELMORA_LIBRARY_MEMBER)
};

const PngLibrary& Png() {
    return VELMORA_LOADED_LIBRARY(PngLibrary, "libpng16.so.16", VELMORA_PNG_FUNCTIONS);
}

const uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

// Checks before it allocates. A vector made smaller keeps its capacity, so a reused canvas
// allocates again only for a bigger picture; old pixels stay in it, and the caller must overwrite
// them all.
void Resize(Bitmap& bitmap, uint64_t width, uint64_t height) {
    CheckPictureSize(width, height);
    bitmap.pixels.resize(width * height * kChannels);
    bitmap.width = static_cast<int>(width);
    bitmap.height = static_cast<int>(height);
}

Bitmap NewBitmap(uint64_t width, uint64_t height) {
    Bitmap bitmap;
    Resize(bitmap, width, height);
    return bitmap;
}

/// Large pictures are decoded one at a time: each holds its canvas, and its cutout as it is made, so the rooms of a
/// list of parties, decoded side by side on every worker thread, held all of theirs at once.
std::unique_lock<std::mutex> TurnToDecode(uint64_t pixels) {
    static std::mutex large;
    // A small picture gets a lock that owns no mutex, so callers can hold either result in the
    // same way.
    return pixels > kMaxReusedPixels ? std::unique_lock(large) : std::unique_lock<std::mutex>();
}

/// A figure's layer is nearly all margin, and fresh memory for that would cost more than decoding it.
Bitmap& ReusedCanvas() {
    thread_local Bitmap canvas;
    return canvas;
}

Cutout DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const PngLibrary& png = Png();
    // Frees what libpng holds for the image on every way out, the exceptions included.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png.image_free);
    if (!png.image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw std::runtime_error(image.message);

    // Set after the header is read, because reading it fills in the image's own format and flags.
    image.format = PNG_FORMAT_RGBA;
    // Samples of 16 bits without a stated gamma count as sRGB; libpng would otherwise take them
    // for linear light and change their brightness.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    // Declared before `large`, so that the turn ends only after that canvas is gone.
    const auto turn = TurnToDecode(uint64_t{image.width} * image.height);
    Bitmap large;
    Bitmap& canvas = uint64_t{image.width} * image.height <= kMaxReusedPixels ? ReusedCanvas() : large;
    Resize(canvas, image.width, image.height);
    if (!png.image_finish_read(&image, nullptr, canvas.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    // The large canvas is given away, while the thread's canvas must stay where it is for the next
    // PNG.
    return &canvas == &large ? Cutout(std::move(large)) : Cutout(canvas);
}

// `turn` belongs to the caller, who holds it beyond this call: the bitmap returned still has to be
// turned upright and made a cutout.
Bitmap DecodeJpeg(std::string_view bytes, std::unique_lock<std::mutex>& turn) {
    const JpegHandle jpeg(tjInitDecompress(), tjDestroy);
    int width = 0;
    int height = 0;
    int subsampling = 0;
    if (tjDecompressHeader2(jpeg.get(), const_cast<uint8_t*>(Bytes(bytes)), bytes.size(), &width, &height,
                            &subsampling) != 0) {
        throw std::runtime_error(tjGetErrorStr2(jpeg.get()));
    }
    turn = TurnToDecode(uint64_t{static_cast<uint32_t>(width)} * static_cast<uint32_t>(height));
    // A negative size would become a huge unsigned number here and be refused as too large.
    Bitmap bitmap = NewBitmap(static_cast<uint64_t>(width), static_cast<uint64_t>(height));
    // The flags make an absurd number of progressive scans an error, and also a mere warning, such
    // as for data that end early, so no half-grey picture gets through.
    if (tjDecompress2(jpeg.get(), Bytes(bytes), bytes.size(), reinterpret_cast<uint8_t*>(bitmap.pixels.data()), width,
                      0, height, TJPF_RGBA, TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING) != 0) {
        throw std::runtime_error(tjGetErrorStr2(jpeg.get()));
    }
    return bitmap;
}

std::vector<PictureFrame> DecodeWebp(std::string_view bytes) {
    const WebPData data{Bytes(bytes), bytes.size()};
    // The decoder allocates its canvases when it is made, so the size is checked first.
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> container(WebPDemux(&data), WebPDemuxDelete);
    if (!container) throw std::runtime_error("The WebP container is damaged");
    const uint32_t width = WebPDemuxGetI(container.get(), WEBP_FF_CANVAS_WIDTH);
    const uint32_t height = WebPDemuxGetI(container.get(), WEBP_FF_CANVAS_HEIGHT);
    const uint32_t frameCount = WebPDemuxGetI(container.get(), WEBP_FF_FRAME_COUNT);
    // Every frame becomes a full canvas, so the limit covers their sum: 512 by 512 allows 256
    // frames.
    CheckPictureSize(width, height, frameCount);
    const auto turn = TurnToDecode(uint64_t{width} * height * frameCount);

    const std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> decoder(WebPAnimDecoderNew(&data, nullptr),
                                                                                     WebPAnimDecoderDelete);
    std::vector<PictureFrame> frames;
    Bitmap bitmap = NewBitmap(width, height);
    while (frames.size() < frameCount) {
        uint8_t* canvas = nullptr;
        int endTime = 0;
        // One bad frame fails the whole animation; the frames before it are dropped.
        if (!decoder || !WebPAnimDecoderGetNext(decoder.get(), &canvas, &endTime)) {
            throw std::runtime_error("A WebP frame is damaged");
        }
        // The decoder owns `canvas` and draws the next frame over it, so the pixels are copied out
        // first.
        std::memcpy(bitmap.pixels.data(), canvas, bitmap.pixels.size());
        // A still picture keeps the end time 0 and can give its bitmap away, as no other frame
        // needs it.
        if (frameCount == 1) {
            frames.push_back({Cutout(std::move(bitmap))});
        } else {
            frames.push_back({Cutout(bitmap), endTime});
        }
    }
    return frames;
}

std::vector<PictureFrame> DecodeFrames(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return {{DecodePng(bytes)}};
    if (bytes.starts_with("\xFF\xD8")) {
        // Outlives the whole return expression, so a large JPEG keeps its turn until its cutout is
        // made.
        std::unique_lock<std::mutex> turn;
        return {{Cutout(TurnUpright(DecodeJpeg(bytes, turn), bytes))}};
    }
    if (bytes.starts_with("RIFF")) return DecodeWebp(bytes);
    throw std::runtime_error("Not a PNG, JPEG or WebP picture");
}

std::vector<uint8_t> FlattenOnWhite(const Bitmap& bitmap) {
    std::vector<uint8_t> pixels = bitmap.pixels;
    for (size_t at = 0; at < pixels.size(); at += kChannels) {
        const int alpha = pixels[at + 3];
        for (size_t channel = at; channel < at + 3; ++channel) {
            // With alpha 128, a channel of 100 becomes 255 - 155 * 128 / 255 = 178. Alpha 0 gives
            // 255, and alpha 255 changes nothing.
            pixels[channel] = static_cast<uint8_t>(255 - (255 - pixels[channel]) * alpha / 255);
        }
    }
    return pixels;
}

/// Averages a block of pixels, weighted by alpha so that invisible ones lend no colour.
void AverageInto(uint8_t* target, const Bitmap& source, size_t left, size_t right, size_t top, size_t bottom) {
    std::array<uint64_t, kChannels> sum{};
    for (size_t y = top; y < bottom; ++y) {
        for (size_t x = left; x < right; ++x) {
            const uint8_t* pixel = &source.pixels[(y * static_cast<size_t>(source.width) + x) * kChannels];
            for (size_t channel = 0; channel < 3; ++channel) sum[channel] += uint64_t{pixel[channel]} * pixel[3];
            sum[3] += pixel[3];
        }
    }
    // A wholly invisible block leaves the target as it was, which is zero in a new bitmap, and
    // avoids dividing by zero.
    if (sum[3] == 0) return;
    // An opaque red pixel beside an invisible one stays full red, 255 * 255 / 255, and only its
    // alpha falls, to 255 / 2 = 127.
    for (size_t channel = 0; channel < 3; ++channel) target[channel] = static_cast<uint8_t>(sum[channel] / sum[3]);
    target[3] = static_cast<uint8_t>(sum[3] / ((right - left) * (bottom - top)));
}

} // namespace

void CheckPictureSize(uint64_t width, uint64_t height, uint64_t frameCount) {
    if (width == 0 || height == 0 || frameCount == 0) throw std::runtime_error("The picture is empty");
    // The sides are tested first, which keeps the product of sides and a 32-bit frame count within
    // 64 bits. 8192 by 8192 is just allowed for one frame.
    if (width > kMaxSide || height > kMaxSide || width * height * frameCount > kMaxPixels) {
        throw std::runtime_error("The picture is too large");
    }
}

DecodedPicture DecodePicture(std::string_view bytes) {
    try {
        return {DecodeFrames(bytes), {}};
    } catch (const std::exception& error) {
        return {{}, error.what()};
    }
}

void ReleaseDecodingMemory() {
    // Assigning an empty bitmap drops the capacity too, which resizing would keep. Other threads'
    // canvases are untouched, so each thread must call this for itself.
    ReusedCanvas() = {};
}

DecodedPicture DecodePictureFile(const std::filesystem::path& path) {
    const auto bytes = ReadFile(path);
    return bytes ? DecodePicture(*bytes) : DecodedPicture{{}, "Cannot read " + path.string()};
}

std::string EncodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    CheckPictureSize(image.width, image.height);

    // An upper bound for the file, so one pass is enough; the call then sets `size` to what it
    // wrote.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!Png().image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    CheckPictureSize(static_cast<uint64_t>(bitmap.width), static_cast<uint64_t>(bitmap.height));
    const JpegHandle jpeg(tjInitCompress(), tjDestroy);
    // The worst case for this size and subsampling. `TJFLAG_NOREALLOC` relies on it: the library
    // must write into the string's memory and never replace it.
    unsigned long size = tjBufSize(bitmap.width, bitmap.height, TJSAMP_420);
    std::string bytes(size, '\0');
    auto* target = reinterpret_cast<uint8_t*>(bytes.data());
    // The flattened copy lives until the condition has been evaluated. Its alpha bytes remain, and
    // `TJPF_RGBX` ignores them.
    if (tjCompress2(jpeg.get(), FlattenOnWhite(bitmap).data(), bitmap.width, 0, bitmap.height, TJPF_RGBX, &target,
                    &size, TJSAMP_420, quality, TJFLAG_NOREALLOC) != 0) {
        throw std::runtime_error(tjGetErrorStr2(jpeg.get()));
    }
    bytes.resize(size);
    return bytes;
}

Bitmap ShrinkToFit(const Bitmap& bitmap, int longestSide) {
    const int longest = std::max(bitmap.width, bitmap.height);
    if (longest <= longestSide) return bitmap;

    // 3000 by 2000 shrunk to 512 gives 512 by 341. A very thin picture keeps at least one pixel: 2
    // * 512 / 4000 would be 0.
    const auto scaled = [&](int side) { return static_cast<size_t>(std::max(1, side * longestSide / longest)); };
    const size_t width = scaled(bitmap.width);
    const size_t height = scaled(bitmap.height);
    // Each block ends where the next begins, so every source pixel counts once. From 3000 to 512
    // columns, the first block is 0 to 5 and the second 5 to 11, ends excluded.
    const auto sourceX = [&](size_t x) { return x * static_cast<size_t>(bitmap.width) / width; };
    const auto sourceY = [&](size_t y) { return y * static_cast<size_t>(bitmap.height) / height; };

    Bitmap result = NewBitmap(width, height);
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < width; ++x) {
            AverageInto(&result.pixels[(y * width + x) * kChannels], bitmap, sourceX(x), sourceX(x + 1), sourceY(y),
                        sourceY(y + 1));
        }
    }
    return result;
}

} // namespace velmora
