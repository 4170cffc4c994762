/*
 * Turns the two parts of a club logo into picture names and compares parts by those names. A
 * ready-made name takes precedence over the pieces in ToString, and equality goes through
 * ToString, so both kinds of part compare alike.
 */
#include "core/state/records/GuildLogoData.h"

namespace velmora {

GuildLogoData GuildLogoData::Parse(const Json& part) {
    return {
        .id = part.TryGetString("id"),
        .type = part.TryGetString("name"),
        .num = part.TryGetString("num"),
        .color = part.TryGetString("color"),
        .top = part.TryGetFloat("top"),
        .left = part.TryGetFloat("left"),
    };
}

GuildLogoData GuildLogoData::FromText(std::string formatted, float left, float top) {
    return {.top = top, .left = left, .formattedLogo = std::move(formatted)};
}

std::string GuildLogoData::ToString() const {
    if (!formattedLogo.empty()) return formattedLogo;
    return type + "-" + num + "-" + color;
}

bool GuildLogoData::IsEmpty() const {
    return formattedLogo.empty() && type.empty() && num.empty() && color.empty();
}

// Ids and offsets do not count: a part built from "a", "2" and "3" equals a ready-made "a-2-3".
bool GuildLogoData::operator==(const GuildLogoData& other) const {
    return ToString() == other.ToString();
}

GuildLogo GuildLogo::Parse(const Json& logo) {
    GuildLogo result{GuildLogoData::Parse(logo["1"]), GuildLogoData::Parse(logo["2"])};
    result.big.top = result.big.left = 0;
    return result;
}

} // namespace velmora
