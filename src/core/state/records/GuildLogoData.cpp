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

std::string GuildLogoData::ToString() const {
    return type + "-" + num + "-" + color;
}

bool GuildLogoData::operator==(const GuildLogoData& other) const {
    return type == other.type && num == other.num && color == other.color;
}

} // namespace velmora
