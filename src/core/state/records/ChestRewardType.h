#pragma once

namespace velmora {

/// The kind of one reward, numbered as the server does.
enum class ChestRewardType {
    None = 0,
    Clothes = 1,
    Emeralds = 2,
    RandomItem = 3,
    Dollars = 4,
    ApartmentItem = 5,
    PictureSlots = 6,
    AlbumSlots = 7,
    OutfitSlots = 8,
    Appearance = 9,
    Car = 10,
    Background = 11,
    Pet = 12,
    PetClothes = 13,
    BoyfriendClothes = 14,
    PageantPasses = 16,
    Diamonds = 17,
    FashionPoints = 18,
    FreeWheelSpin = 19,
    MaxEnergy = 20,
    Talent = 21,
    PageantDollarsReward = 22,
    EnergyFill = 23,
    BattlepassKeys = 24,
    RandomCollectionItem = 28,
};

} // namespace velmora
