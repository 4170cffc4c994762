#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/pictures/PictureCodec.h"

namespace velmora {

/// Downloaded pictures, decoded once into ".cutout" files of a folder and mapped from there, as the art is: their
/// pages leave the process once they are uploaded, and a later visit need not decode them again. A file that is
/// damaged or not one of ours is decoded again and replaced.
class PictureFolder {
public:
    explicit PictureFolder(std::filesystem::path folder);

    /// Decodes a picture, or maps what it decoded before. An animation is decoded every time, unless its digest is
    /// `shown`. Safe on any thread.
    DecodedPicture Decode(std::string_view bytes, std::string_view shown = {}) const;
    /// Deletes what has not been used since `usedSince`, and the least recently used beyond `maxBytes`.
    void Trim(std::filesystem::file_time_type usedSince, uint64_t maxBytes) const;

private:
    DecodedPicture DecodeNew(std::string_view bytes, const std::string& digest) const;
    std::filesystem::path FileOf(std::string_view digest) const;

    std::filesystem::path folder;
};

} // namespace velmora
