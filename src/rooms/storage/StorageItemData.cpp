/*
 * Turns server entries and placed objects into storage records, and records back into objects for
 * the room. Parse and Read both go through ReadFields and differ in how they treat a view's id and
 * its colours. Neither fills `colors`, which has to be set before ToFurniture is called for
 * anything but a companion.
 */
#include "rooms/storage/StorageItemData.h"

#include <algorithm>

#include "base/Strings.h"

namespace velmora {

namespace {

// Repeated ids within a colour are dropped, and a colour without ids still gets an empty list. For
// the default view the first id of a colour is replaced by "1": "0", "1", "5" gives "1", then
// skips the second "1" as a repeat, then adds "5".
StorageItemData::Pieces ParseColors(const Json& colors, bool isDefaultView) {
    StorageItemData::Pieces pieces;
    for (const auto& [color, ids] : colors.Members()) {
        std::vector<std::string>& ofColor = pieces[ParseInt(color).value_or(0)] = {};
        for (const Json& entry : ids.Items()) {
            // The apartment's server lists the view that everybody has as piece 0, but takes it back as piece 1.
            const std::string id = isDefaultView && ofColor.empty() ? "1" : entry.Text();
            if (std::ranges::count(ofColor, id) == 0) ofColor.push_back(id);
        }
    }
    return pieces;
}

// Colours with an empty list are passed over; with no piece at all the result is 0.
int FirstPiece(const StorageItemData::Pieces& pieces) {
    for (const auto& [color, ids] : pieces) {
        if (!ids.empty()) return ParseInt(ids.front()).value_or(0);
    }
    return 0;
}

} // namespace

StorageItemData StorageItemData::Parse(const Json& entry) {
    const std::optional<int> id = ParseInt(entry.TryGetString("id"));
    StorageItemData item = ReadFields(entry);
    const bool isView = item.item_type == FurnitureType::Views;
    // An absent id does not equal 0 here, so an entry without one keeps its ids as listed.
    item.colorsDictionary = ParseColors(entry["colors"], isView && id == 0 && entry["colors"].Has("1"));
    // This tests whether an id was read, not whether it is zero: a view with id 0 keeps it, and
    // one without an id takes that of its first piece.
    if (isView && !id) item.id = FirstPiece(item.colorsDictionary);
    return item;
}

StorageItemData StorageItemData::Read(const Json& entry) {
    StorageItemData item = ReadFields(entry);
    item.colorsDictionary = ParseColors(entry["colors"], false);
    return item;
}

StorageItemData StorageItemData::ReadFields(const Json& entry) {
    return {.id = ParseInt(entry.TryGetString("id")).value_or(0),
            .item_id = entry.TryGetInt("item_id"),
            .item_name = entry.TryGetString("name"),
            .item_type = ParseFurnitureType(entry.TryGetString("type")),
            .num = entry.TryGetInt("num"),
            .rotation = entry.TryGetInt("rotation"),
            .scale = entry.TryGetFloat("scale"),
            .imgs_url = ReadImages(entry),
            .thumbUrl = entry.TryGetString("thumb"),
            .misc_type = entry.TryGetString("misc_type"),
            .isSeen = entry.TryGetInt("seen", 1) != 0};
}

StorageItemData StorageItemData::Of(const FurnitureData& placed) {
    return {.id = placed.id,
            .item_id = placed.item_id,
            .item_name = placed.item_name,
            .item_type = placed.item_type,
            .num = placed.num,
            .thumbUrl = placed.thumb,
            .isUsed = true,
            .selectedColor = placed.color};
}

StorageItemData StorageItemData::Of(const RoomView& view) {
    StorageItemData item = Of(view.AsBackground());
    item.id = view.id;
    return item;
}

// The stored angle is turned round, so 90 becomes 270 and 0 becomes 360.
FurnitureData StorageItemData::ToFurniture(int color_id) const {
    FurnitureData data{.id = id,
                       .color = color_id,
                       .item_id = item_id,
                       .thumb = thumbUrl,
                       .item_name = item_name,
                       .item_type = item_type,
                       .num = num,
                       .pose = {.rotation = static_cast<float>(360 - rotation), .scale = scale}};
    for (const std::string& url : imgs_url) data.img_url.push_back(Replace(url, "$color", std::to_string(color_id)));
    if (IsCompanion(item_type)) {
        data.misc_type = misc_type;
    } else {
        // The colour must have a piece in `colors`, since at(0) throws on an empty list.
        data.id = ParseInt(colors.at(color_id).at(0)).value_or(0);
        if (item_type == FurnitureType::Views) data.misc_type = "view";
    }
    return data;
}

std::string StorageItemData::GetThumbUrl() const {
    if (thumbUrl.empty() && item_type == FurnitureType::Lady) return "img/thumbs/lady/lady/lady-thumb-new.jpg";
    if (thumbUrl.empty() && item_type == FurnitureType::Boy) return "img/thumbs/boyfriend/bf/bf-thumb-new.jpg";
    return thumbUrl;
}

} // namespace velmora
