#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Json.h"
#include "rooms/furniture/FurnitureType.h"

namespace velmora {

/// The size of every room, in room units.
inline constexpr Vec2 kRoomSize{1340, 630};

/// How an object stands in its room.
struct FurniturePose {
    static constexpr float minScale = 0.25f;
    static constexpr float maxScale = 1;

    /// Of the picture's top-left corner, with y growing downward.
    Vec2 position;
    /// Degrees counter-clockwise. The server counts the other way.
    float rotation = 0;
    float scale = 1;
    bool flipped = false;

    bool operator==(const FurniturePose&) const = default;
};

/// What an object in a room is, and where it starts out.
struct FurnitureData {
    /// An entry of a room's "furniture"; none without a kind or pictures.
    static std::optional<FurnitureData> Parse(const Json& entry);
    /// The plain floor, wallpaper or view of a room that has no other.
    static FurnitureData Default(FurnitureType background);

    /// Gives a background its fixed place.
    void SetBackground();
    bool IsDefault() const { return id == 0 && IsBackground(item_type); }

    /// Of the owned piece; `item_id` is the catalogue's.
    int id = 0;
    int color = 0;
    int item_id = 0;
    std::string thumb;
    std::string item_name;
    FurnitureType item_type = FurnitureType::None;
    int num = 0;
    /// "item", "view", or the word for a companion.
    std::string misc_type = "item";
    /// The main picture, then the layers that lie on it.
    std::vector<std::string> img_url;
    FurniturePose pose;
    /// The "z-index" that it was loaded with.
    int current_depth = 0;
};

/// The texts of a record's "images".
std::vector<std::string> ReadImages(const Json& record);

} // namespace velmora
