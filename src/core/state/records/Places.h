#pragma once

namespace velmora {

/// The store that the mall opens, numbered as the server does.
enum class StoreType { Lady = 1, Furniture = 2, Boy = 3, Pet = 5 };

/// The street that the city opens.
enum class StreetType { Clubs, Mall, Furniture, Pets, Carnival };

/// A kind of the fashion machine's components, and a tab of its shop, numbered as the server does. (`ComponentType` is
/// the engine's name for a kind of component.)
enum class MachineComponentType { Lady = 1, Furniture = 2, Pet = 3, Vip = 4 };

/// The section of the VIP shop's deals to scroll to.
enum class DealCategoryType {
    Default,
    SuperSale,
    StarterPack,
    OneTime,
    FashionSeason,
    Suggested,
    Diamonds,
    Dollars,
    Exchange,
};

} // namespace velmora
