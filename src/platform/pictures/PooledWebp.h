#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "base/Bitmap.h"

namespace velmora {

/// The width and height that a WebP's header states, or nothing when the bytes are no WebP.
struct WebpSize {
    int width = 0;
    int height = 0;

    /// What its pixels take as RGBA, counted in 64 bits, so that no header can make it wrap.
    uint64_t RgbaBytes() const { return uint64_t{4} * static_cast<uint32_t>(width) * static_cast<uint32_t>(height); }
};
std::optional<WebpSize> ReadWebpSize(std::string_view bytes);

/// Decodes a still WebP into `pool`, its work buffer, and then into `bitmap`, whose size it sets. False, with nothing
/// written, when the header cannot be read or its pixels would not fit the pool.
bool DecodeWebpInto(std::string_view bytes, std::span<uint8_t> pool, Bitmap& bitmap);

} // namespace velmora
