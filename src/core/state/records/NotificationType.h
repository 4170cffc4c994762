#pragma once

namespace velmora {

/// The kinds of local notification. A notification's "notifId" is its kind's number plus 1.
enum class NotificationType {
    Inactivity,
    EnergyFull,
    EventTeleportTry,
    EventGiftsFreeOpen,
    EventGiftsDiscountEnd,
    EventSuperheroesFreeTurn,
    EventSuperheroesFreeChallenge,
    EventSolitaireFreeCard,
    EventBoardReset,
    EventLevelsAndLivesFreeLife,
    EventSlotMachineSpinsRecharged,
    EventSolitaireFreeDeck,
    EventMapsRechargeTries,
    EventBoxFreeTry,
    BoutiqueFreeDrawCollections,
    PageantEnergyFull,
    ExpiringDeal,
};

} // namespace velmora
