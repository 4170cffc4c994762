#pragma once

#include <string_view>

namespace velmora {

/// The kinds of furniture, and of whoever else can stand in a room, numbered as the server does.
enum class FurnitureType {
    None,
    Accessories,
    Appliances_Electronics,
    Bathroom_items,
    Beds,
    Carpets_rugs,
    Chairs,
    Paintings_posters,
    Decorations,
    Floors,
    Garden_furniture,
    Lamps,
    Mirrors,
    Pets,
    Dishes_utensils,
    Sofas,
    Tables,
    Wallpapers,
    Wardrobes_cabinets,
    Windows,
    Doors,
    Hobby,
    Views,
    Cars,
    Curtains,
    Party,
    People,
    Lady = 101,
    Boy,
    Car,
    Pet,
    Guest,
};

/// From a number, or from a word such as "lady" or "pet".
FurnitureType ParseFurnitureType(std::string_view text);

/// A floor, wallpaper or view: it fills its part of the room, and cannot be moved.
bool IsBackground(FurnitureType type);
/// A background or a window, which lies behind all the furniture.
bool HasSpecialDepth(FurnitureType type);
/// A person, pet or car, of which there is just the one rather than pieces in colours.
bool IsCompanion(FurnitureType type);
/// The storage's category that holds this kind.
FurnitureType CategoryOf(FurnitureType type);

} // namespace velmora
