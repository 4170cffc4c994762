/*
 * Reads colours from hexadecimal text and writes them back, going through whole bytes.
 */
#include "base/Color.h"

#include <fmt/format.h>

#include <charconv>

#include "base/Geometry.h"

namespace velmora {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // The whole text must be digits; a number too large for 32 bits fails here too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;

    switch (text.size()) {
        // Times 17 doubles a digit: "#F80" gives 15, 8 and 0, hence 255, 136 and 0.
        case 3: return FromBytes((value >> 8) * 17, (value >> 4 & 15) * 17, (value & 15) * 17);
        case 6: return FromRgb(value);
        case 8: return FromRgb(value >> 8).WithAlpha((value & 255) / 255.0f);
        default: return std::nullopt;
    }
}

std::string Color::Hex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace velmora
