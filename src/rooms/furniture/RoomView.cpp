/*
 * Converts a room's view between its three forms: the server's answer, a piece picked from the
 * storage, and a garden's background.
 */
#include "rooms/furniture/RoomView.h"

namespace velmora {

RoomView RoomView::Parse(const Json& view) {
    const std::vector<std::string> images = ReadImages(view);
    return {.id = view.TryGetInt("id"),
            .color = view.TryGetInt("color"),
            .num = view.TryGetInt("num"),
            .name = view.TryGetString("name"),
            .img_url = images.empty() ? "" : images.front(),
            .thumbUrl = view.TryGetString("thumb")};
}

// The piece needs at least one picture, as `at(0)` throws on an empty list. Only this path marks
// the view as changed.
RoomView RoomView::Of(const FurnitureData& piece) {
    return {.id = piece.id,
            .color = piece.color,
            .num = piece.num,
            .name = piece.item_name,
            .img_url = piece.img_url.at(0),
            .thumbUrl = piece.thumb,
            .haveChanged = true};
}

// The view's id goes into `item_id`, so view 7 becomes catalogue item 7.
FurnitureData RoomView::AsBackground() const {
    return {.color = color,
            .item_id = id,
            .thumb = thumbUrl,
            .item_name = name,
            .item_type = FurnitureType::Views,
            .num = num,
            .img_url = {img_url}};
}

} // namespace velmora
