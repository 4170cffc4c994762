#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// A running event of the events list ("events").
struct EventsPopupEventData {
    static EventsPopupEventData Parse(const Json& event);

    std::string id;
    std::string type; ///< A key of `StaticData.eventTypeToScene`, or "christmascalendar".
    std::string typeTranslated;
    std::string endsOn;
    std::string title;
    int timeLeft = 0;
    std::string thumbUrl;
    bool hasFreeTry = false;
    bool hasNFT = false;
    int availableNFTs = 0;
};

/// A lucky-cards deck for a limited time ("limited_decks").
struct EventsPopupLimitedDeckData {
    static EventsPopupLimitedDeckData ParseLimitedDeckData(const Json& deck);

    std::string id;
    std::string title;
    std::string typeTranslated;
    std::string thumbUrl;
    int timeLeft = 0;
    std::string endsOn;
    bool hasFreeTry = false;
};

enum class EventLimitedItemType { Pet };

/// A pet sold for a limited time ("limited"."pets").
struct EventsPopupLimitedData {
    static EventsPopupLimitedData Parse(const Json& pet);

    std::string id;
    std::string title;
    EventLimitedItemType limitedItemType = EventLimitedItemType::Pet;
    std::string typeTranslated;
    bool isOwned = false;
    int timeLeft = 0;
    std::string endsOn;
};

/// A special offer ("special_offers"), which counts its seconds down by itself.
struct EventsPopupSpecialOfferData {
    static EventsPopupSpecialOfferData Parse(const Json& offer);

    std::string id;
    float timeLeft = 0;
    std::string title;
    int type = 1;
    std::string typeTranslated;
};

/// How long an early unlock waits, as "mallstreet_unlocked_for_free" continues: "  1 day 4 hours" and the like.
std::string EarlyUnlockWait(const std::string& earlyUnlockAfter);

} // namespace velmora
