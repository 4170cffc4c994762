/*
 * Turns an event's reward from JSON into the record behind its thumbnail. The whole JSON is kept
 * beside the fields read from it, because ReadForPreview hands it on, with the mapped type, to the
 * previews.
 */
#include "ui_kit/thumbs/EventItemThumbData.h"

#include "base/Strings.h"
#include "core/ports/PreviewsPort.h"
#include "core/text/Utilities.h"

namespace velmora {

namespace {

bool IsOwned(const Json& reward) {
    // Either mark is enough: "completed" of "1" counts even where "owned" is missing or false.
    return reward.TryGetBool("owned") || reward.TryGetString("completed") == "1";
}

} // namespace

EventItemThumbData EventItemThumbData::Parse(const Json& reward) {
    return {.id = reward.TryGetInt("id"),
            .type = reward.TryGetString("type"),
            .thumbUrl = reward.TryGetString("thumb"),
            .color = static_cast<uint8_t>(reward.TryGetInt("color")),
            .fashionPoints = reward.TryGetString("fashion_points"),
            .isCollected = IsOwned(reward),
            .collected = reward.TryGetInt("numOwned"),
            .neededToCollect = reward.TryGetInt("numAll"),
            .rawData = reward};
}

void EventItemThumbData::ReadForPreview() const {
    Ports::previews->ReadAsPreviewed(Utilities::MapItemTypeToPreviewEnumType(type), rawData);
}

} // namespace velmora
