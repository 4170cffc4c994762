#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace velmora {

/// A reward of an event, as its thumbnail shows it.
struct EventItemThumbData {
    /// Reads the keys that most events use: "id", "type", "thumb", "color" and "fashion_points".
    static EventItemThumbData Parse(const Json& reward);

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
