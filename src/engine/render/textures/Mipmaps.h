#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace velmora {

/// The next smaller version of premultiplied RGBA texels, rows top first: each texel is the mean of the two by two
/// beneath it, and an odd last row or column is left out, as the graphics card sizes its levels.
/// Made here, a level costs a quarter of the pixels it comes from, where a software renderer would first compile a
/// shader to make it.
void Halve(std::span<const uint8_t> texels, int width, int height, std::vector<uint8_t>& half);

} // namespace velmora
