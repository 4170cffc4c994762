#pragma once

#include "rooms/furniture/FurnitureData.h"

namespace velmora {

/// What is seen through a room's windows, or all around a garden.
struct RoomView {
    static RoomView Parse(const Json& view);
    /// A view that was picked from the storage.
    static RoomView Of(const FurnitureData& piece);

    /// As the background of a garden. It is nobody's piece, so it has no id.
    FurnitureData AsBackground() const;

    int id = 0;
    int color = 0;
    int num = 0;
    std::string name;
    std::string img_url;
    std::string thumbUrl;
    /// Replaced since the last save.
    bool haveChanged = false;
};

} // namespace velmora
