#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace velmora {

/// Decodes a JPEG a band of rows at a time, so that a large picture is never held whole: `onSize` hears its width and
/// height first, then `onBand` each band of `bandRows` rows of RGBA (the last band may be shorter), top first. The
/// pixels are those that `DecodePicture` gives, as the file stores them, before they are turned upright. Throws for
/// a picture that `DecodePicture` refuses, and passes on what the callbacks throw.
void DecodeJpegInBands(std::string_view bytes, int bandRows, const std::function<void(int width, int height)>& onSize,
                       const std::function<void(std::span<const uint8_t> rows)>& onBand);

} // namespace velmora
