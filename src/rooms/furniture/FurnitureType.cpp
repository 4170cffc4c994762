/*
 * Sorts the kinds of furniture into the groups that the room and storage treat differently.
 */
#include "rooms/furniture/FurnitureType.h"

#include "base/Strings.h"

namespace velmora {

using enum FurnitureType;

FurnitureType ParseFurnitureType(std::string_view text) {
    if (text == "lady") return Lady;
    // Rooms spell him one way, and the storage another.
    if (text == "boyfriend" || text == "boy") return Boy;
    if (text == "car") return Car;
    if (text == "pet") return Pet;
    if (text == "guest") return Guest;
    // "9" gives `Floors`; text that is no number gives `None`.
    return static_cast<FurnitureType>(ParseInt(text).value_or(0));
}

bool IsBackground(FurnitureType type) {
    return type == Floors || type == Wallpapers || type == Views;
}

bool HasSpecialDepth(FurnitureType type) {
    return IsBackground(type) || type == Windows;
}

bool IsCompanion(FurnitureType type) {
    // Relies on companions being numbered from 101 up, with all furniture below.
    return type >= Lady;
}

FurnitureType CategoryOf(FurnitureType type) {
    // A companion pet, 104, belongs under `Pets`, 13.
    if (type == Pet) return Pets;
    return type == Car ? Cars : type;
}

} // namespace velmora
