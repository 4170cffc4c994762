#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace velmora {

/// A reward of an event, as its thumbnail shows it.
struct EventItemThumbData {
    /// Reads a reward as the events send it: "id", "type", "thumb", "color", "fashion_points", the progress
    /// "numOwned" of "numAll", and "owned" ("true" in any case) or "completed" ("1"). What is missing stays empty.
    static EventItemThumbData Parse(const Json& reward);

    /// Reads `rawData` as the preview of her tap will, and throws where that would: a malformed record is refused
    /// with the answer that brought it.
    void ReadForPreview() const;

    int id = 0;
    /// "clothes", "furnitures", "appearance", "car" ..., or the key of a resource.
    std::string type = {};
    int rewardType = 0;
    std::string thumbUrl = {};
    /// In the palette of its type; 0 for none.
    uint8_t color = 0;
    std::string fashionPoints = {};
    bool isCollected = false;
    /// The pieces of a reward that takes several.
    int collected = 0;
    int neededToCollect = 0;
    Json rawData = {};
};

} // namespace velmora
