#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

/// A picture in memory: four bytes a pixel (RGBA, not premultiplied), the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    /// A transparent picture.
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t{4} * width * height) {}

    bool IsEmpty() const { return pixels.empty(); }
    uint8_t* Pixel(int x, int y) { return pixels.data() + (size_t{1} * y * width + x) * 4; }
    const uint8_t* Pixel(int x, int y) const { return pixels.data() + (size_t{1} * y * width + x) * 4; }
};

} // namespace velmora
