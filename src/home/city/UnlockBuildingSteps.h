#pragma once

namespace velmora {

/// The order in which the tutorial leads to the city's buildings. Some steps are second visits.
enum class UnlockBuildingSteps {
    Mall,
    FurnitureStore,
    BeautyPageant,
    PetShop,
    BeautyPageantReturn,
    PetStore,
    BeautySalon,
    SecondMall,
    Arena,
    Boutique,
    LadyClub,
    PartyCenter,
    Carnival,
    Contest,
};

} // namespace velmora
