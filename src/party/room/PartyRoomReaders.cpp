#include "party/room/PartyRoomReaders.h"

#include <algorithm>

#include "core/state/AnswerReads.h"

namespace velmora {

namespace {

/// Guests stand in a room smaller than its hosts.
constexpr float kGuestScale = 0.66f;

} // namespace

std::optional<FurnitureData> ReadPartyPiece(const Json& entry) {
    std::optional<FurnitureData> data = FurnitureData::Parse(entry);
    if (!data) return data;
    // A piece that names its own picture, as a guest's figure does, is that picture alone.
    if (entry.Has("img_url")) data->img_url = {entry["img_url"].Text()};
    data->pose.scale = std::clamp(data->pose.scale, FurniturePose::minScale, FurniturePose::maxScale);
    return data;
}

StorageItemData ReadPartyStorageItem(const Json& entry) {
    StorageItemData item = StorageItemData::Read(entry);
    // The party's server lists the view that every room has as piece 0 of colour 1, and takes it back as piece 1.
    std::vector<std::string>* common = item.colorsDictionary.Find(1);
    if (item.item_type == FurnitureType::Views && item.id == 0 && common && std::ranges::count(*common, "0") > 0) {
        std::erase_if(*common, [](const std::string& id) { return id == "0" || id == "1"; });
        common->push_back("1");
    }
    return item;
}

std::optional<PartyGuestData> ReadRoomGuest(const Json& entry) {
    if (!entry.IsObject() || !entry.Has("id")) return {};
    return PartyGuestData{.id = entry.TryGetInt("id"),
                          .ladyId = entry.TryGetString("lady_id"),
                          .playerId = entry.TryGetString("player_id"),
                          .level = entry.TryGetInt("level"),
                          .name = PlayerText(entry["name"]),
                          .imgUrl = entry.TryGetString("img_url"),
                          .isOnline = entry.TryGetInt("online") != 0,
                          .itemId = entry.TryGetInt("item_id", -1),
                          .type = static_cast<int>(FurnitureType::Guest),
                          .misc_type = entry.TryGetString("misc_type", "guest")};
}

FurnitureData GuestFigure(const PartyGuestData& guest) {
    return {.id = guest.id,
            .item_id = guest.itemId,
            .item_name = guest.name,
            .item_type = FurnitureType::Guest,
            .misc_type = guest.misc_type,
            .img_url = {guest.imgUrl},
            .pose = {.scale = kGuestScale}};
}

} // namespace velmora
