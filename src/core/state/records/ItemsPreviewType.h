#pragma once

namespace velmora {

/// What an item is previewed on.
enum class ItemsPreviewType {
    None,
    LadyClothes,
    BoyClothes,
    Apartment,
    PetClothes,
    Pets,
    LadyAppearance,
    BoyAppearance,
    Background,
};

} // namespace velmora
