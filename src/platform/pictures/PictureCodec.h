#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Cutout.h"

namespace velmora {

struct PictureFrame {
    Cutout picture;
    /// Milliseconds from the start of the animation; 0 for a still picture.
    int endTime = 0;
};

/// The frames of a picture, or why there are none.
struct DecodedPicture {
    std::vector<PictureFrame> frames;
    std::string error;
    /// The digest of its bytes, where the decoder took one.
    std::string digest;
    /// Its bytes were those of a picture that is on the screen already, so they were not decoded.
    bool isShown = false;

    explicit operator bool() const { return !frames.empty(); }
};

/// Decodes PNG, JPEG and WebP, told apart by their bytes. Safe on any thread and with any input.
DecodedPicture DecodePicture(std::string_view bytes);
DecodedPicture DecodePictureFile(const std::filesystem::path& path);
/// Throws for an empty picture, or one too large to decode, so that a few hostile bytes cannot claim the machine's
/// memory.
void CheckPictureSize(uint64_t width, uint64_t height, uint64_t frameCount = 1);
/// Gives back the memory that decoding keeps on the calling thread for the next picture.
void ReleaseDecodingMemory();

/// These return the bytes of the file, and throw for a bitmap without pixels.
std::string EncodePng(const Bitmap& bitmap);
/// What is transparent comes out white.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 75);

/// The bitmap scaled down, if need be, until neither side exceeds `longestSide`.
Bitmap ShrinkToFit(const Bitmap& bitmap, int longestSide);

} // namespace velmora
