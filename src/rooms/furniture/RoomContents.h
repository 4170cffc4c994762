#pragma once

#include "rooms/furniture/RoomView.h"

namespace velmora {

/// A room as the server keeps it.
struct RoomContents {
    using EntryReader = std::optional<FurnitureData> (*)(const Json& entry);

    /// None for an answer without "furniture" or "view".
    static std::optional<RoomContents> Parse(const Json& answer, EntryReader readEntry = FurnitureData::Parse);

    /// From back to front, with the default floor and wallpaper where the room needs them.
    std::vector<FurnitureData> furniture;
    RoomView view;
    /// False in the open air.
    bool requiredWallpaper = false;
};

} // namespace velmora
