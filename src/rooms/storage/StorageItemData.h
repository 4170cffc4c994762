#pragma once

#include <memory>

#include "base/OrderedMap.h"
#include "core/pictures/FrameList.h"
#include "rooms/furniture/RoomView.h"

namespace velmora {

/// A catalogue item with the pieces that the player owns of it, or one placed object as the storage lists it.
struct StorageItemData {
    /// The ids of pieces, by their colour.
    using Pieces = OrderedMap<int, std::vector<std::string>>;

    /// An entry of the apartment's items answer.
    static StorageItemData Parse(const Json& entry);
    /// An entry of an items answer, its colours as listed: for a server that words its common view in its own way.
    static StorageItemData Read(const Json& entry);
    static StorageItemData Of(const FurnitureData& placed);
    static StorageItemData Of(const RoomView& view);

    /// A new object for the room: the first stored piece of that colour, or the companion.
    FurnitureData ToFurniture(int color_id) const;
    std::string GetThumbUrl() const;

    int id = 0;
    int item_id = 0;
    std::string item_name;
    FurnitureType item_type = FurnitureType::None;
    int num = 0;
    /// Degrees clockwise.
    int rotation = 0;
    float scale = 0;
    /// "$color" in these stands for a colour's number.
    std::vector<std::string> imgs_url;
    std::string thumbUrl;
    std::string misc_type;
    bool isSeen = true;

    /// All that the server listed, and those of them that are not in the room.
    Pieces colorsDictionary;
    Pieces colors;

    /// Left 0 by every reader.
    int color = 0;

    /// It stands for a placed object, of `selectedColor`.
    bool isUsed = false;
    int selectedColor = 0;
    /// Kept once it has been downloaded.
    FrameList thumbTexture;

private:
    static StorageItemData ReadFields(const Json& entry);
};

using StorageItemPtr = std::shared_ptr<StorageItemData>;

} // namespace velmora
