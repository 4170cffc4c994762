/*
 * Holds a colour as four floats, with conversions from bytes and text and the arithmetic for
 * blending and tinting. The operators treat alpha like the other channels and do not clamp.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// A colour with channels from 0 to 1, not premultiplied. Opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    /// "#RRGGBBAA".
    std::string Hex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares exactly, so a colour may differ after `Hex` and `Parse`: 0.5 is written as 80 and
    // read back as 128 / 255, about 0.502.
    bool operator==(const Color&) const = default;
    // Sums can pass 1; `Hex` clamps them when writing.
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades alpha along with the colour; use `WithAlpha` to change alpha alone.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

} // namespace velmora
