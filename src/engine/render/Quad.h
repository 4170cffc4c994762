#pragma once

#include <array>
#include <cstdint>

#include "base/Color.h"
#include "base/Geometry.h"

namespace velmora {

enum class QuadKind : uint8_t { Picture, DistanceField, Box, Shadow };

struct PackedColor {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    PackedColor() = default;
    PackedColor(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

private:
    static uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lrint(Clamp01(channel) * 255)); }
};

/// A parallelogram as the shader takes it: the one thing that the renderer draws. Graphics make them through `Mesh`.
struct Quad {
    /// The lower-left corner, and the two sides that leave it.
    Vec2 origin, across, up;
    /// A picture's texture coordinates at the lower left and the upper right.
    /// For a box: half its width and height, its border or spread, and its blur.
    std::array<float, 4> source{};
    /// Where it lies in its graphic's rectangle, from 0 to 1.
    Rect area;
    /// A box's corner radii. For a glyph: dilation, softness, and the field's slope per texture coordinate.
    /// For a picture the last is 1 where no slice adjoins it, so that its edges can be smoothed.
    std::array<float, 4> shape{};
    /// Which way a box's gradient runs (zero: outward), or how far a shadow is moved.
    Vec2 direction;
    /// The sector that shows, in turns counter-clockwise from the right.
    float wedgeStart = 0, wedgeSweep = 1;
    /// A box's three gradient stops; otherwise the first is at the bottom and the last at the top.
    std::array<PackedColor, 3> colors;
    PackedColor tint;
    QuadKind kind = QuadKind::Picture;
    /// Indices into its batch's pages and clips.
    uint8_t slot = 0, clip = 0;
    /// Whether the graphic's colour dyes it; the graphic's alpha always applies.
    bool isTinted = true;
};

} // namespace velmora
