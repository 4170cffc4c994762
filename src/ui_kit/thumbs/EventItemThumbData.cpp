#include "ui_kit/thumbs/EventItemThumbData.h"

namespace velmora {

EventItemThumbData EventItemThumbData::Parse(const Json& reward) {
    return {.id = reward.TryGetInt("id"),
            .type = reward.TryGetString("type"),
            .thumbUrl = reward.TryGetString("thumb"),
            .color = static_cast<uint8_t>(reward.TryGetInt("color")),
            .fashionPoints = reward.TryGetString("fashion_points"),
            .rawData = reward};
}

} // namespace velmora
