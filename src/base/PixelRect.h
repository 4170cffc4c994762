#pragma once

namespace velmora {

/// A block of pixels, counted from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

} // namespace velmora
