/*
 * Turns the server's answer into a room's contents, or into nothing when a required key is
 * missing. Entries that the reader rejects are skipped, then default backgrounds are added where
 * that type is absent.
 */
#include "rooms/furniture/RoomContents.h"

#include <algorithm>

namespace velmora {

std::optional<RoomContents> RoomContents::Parse(const Json& answer, EntryReader readEntry) {
    if (!answer.Has("furniture") || !answer.Has("view")) return {};
    RoomContents room{.view = RoomView::Parse(answer["view"]),
                      .requiredWallpaper = answer.TryGetBool("requiredWallpaper")};
    for (const Json& entry : answer["furniture"].Items()) {
        if (auto data = readEntry(entry)) room.furniture.push_back(std::move(*data));
    }
    // Equal depths keep the answer's order, so 5, 2, 5 becomes 2, 5, 5 with the first 5 still
    // ahead.
    std::ranges::stable_sort(room.furniture, {}, &FurnitureData::current_depth);

    const auto require = [&](FurnitureType background) {
        if (std::ranges::count(room.furniture, background, &FurnitureData::item_type) == 0)
            room.furniture.push_back(FurnitureData::Default(background));
    };
    require(FurnitureType::Floors);
    if (room.requiredWallpaper) require(FurnitureType::Wallpapers);
    return room;
}

} // namespace velmora
