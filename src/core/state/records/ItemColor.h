#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

/// One of the colours that an item comes in.
struct ItemColor {
    /// Its number in the palette of the item's category.
    uint8_t id = 0;
    /// The item in this colour, when the server names one.
    std::string concreteId = {};
    bool isOwned = false;
    /// The stored items that have this colour.
    std::vector<std::string> itemIds = {};
};

} // namespace velmora
