/*
 * Turns a server entry into the data a furniture item starts from, and supplies plain backgrounds
 * where a room has none of its own. Both ways use `SetBackground`, which gives floors and
 * wallpapers their fixed place whatever pose was saved.
 */
#include "rooms/furniture/FurnitureData.h"

namespace velmora {

namespace {

// The room is 630 high with y growing downward, so a floor covers the lowest 210 units.
constexpr float kFloorTop = 420;

} // namespace

std::vector<std::string> ReadImages(const Json& record) {
    std::vector<std::string> images;
    // The order must be kept: the first picture is the main one and the rest are layers over it.
    for (const Json& image : record["images"].Items()) images.push_back(image.Text());
    return images;
}

std::optional<FurnitureData> FurnitureData::Parse(const Json& entry) {
    FurnitureData data{.id = entry.TryGetInt("id"),
                       .color = entry.TryGetInt("color"),
                       .item_id = entry.TryGetInt("item_id"),
                       .thumb = entry.TryGetString("thumb"),
                       .item_name = entry.TryGetString("name"),
                       .item_type = ParseFurnitureType(entry.TryGetString("type")),
                       .num = entry.TryGetInt("num"),
                       .img_url = ReadImages(entry),
                       .pose = {.position = {entry.TryGetFloat("x_pos"), entry.TryGetFloat("y_pos")},
                                .rotation = 360 - entry.TryGetFloat("rotation"),
                                .scale = entry.TryGetFloat("scale", 1),
                                .flipped = entry.TryGetInt("flipped") == 1},
                       .current_depth = entry.TryGetInt("z-index")};
    // An item reads its first picture without checking that there is one, so an entry without
    // pictures has to be turned away here.
    if (data.item_type == FurnitureType::None || data.img_url.empty()) return {};
    // The word is kept as the server spelled it, because it is sent back as the type on saving.
    if (IsCompanion(data.item_type)) data.misc_type = entry.TryGetString("type");
    // A floor and a wallpaper fill their part of the room; a view stands where it was saved.
    if (data.item_type == FurnitureType::Floors || data.item_type == FurnitureType::Wallpapers) data.SetBackground();
    return data;
}

// The id stays 0, by which `IsDefault` knows the result. Any kind other than a floor or wallpaper
// gets the view's values.
FurnitureData FurnitureData::Default(FurnitureType background) {
    FurnitureData data{.item_type = background};
    if (background == FurnitureType::Floors) {
        data.item_name = "Floor";
        data.img_url = {"img/apartment/floor/default_new.jpg"};
    } else if (background == FurnitureType::Wallpapers) {
        data.item_name = "Wallpaper";
        data.img_url = {"img/apartment/wallpaper/default_new.jpg"};
    } else {
        data.item_name = "view";
        data.color = data.num = 1;
        data.img_url = {"img/apartment/view/view-1-1.jpg"};
    }
    data.SetBackground();
    return data;
}

void FurnitureData::SetBackground() {
    // Replaces the whole pose, so rotation, scale and flip also return to their defaults.
    pose = {.position = {0, item_type == FurnitureType::Floors ? kFloorTop : 0}};
}

} // namespace velmora
