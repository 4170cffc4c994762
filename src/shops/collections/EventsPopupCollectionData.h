#pragma once

#include <vector>

#include "base/Json.h"
#include "core/state/MallEntry.h"

namespace velmora {

/// A collection of a store, as its card shows it.
struct EventsPopupCollectionData {
    /// From the events list or from the boutique; `collectionType` is one of those in `MallEntry`.
    static EventsPopupCollectionData Parse(const Json& record, int collectionType);

    bool NeedsTrophy() const;
    /// Its own picture, or else its store's default one; empty when there is neither.
    std::string GetThumbUrl() const;

    /// Makes it what the scene "MallStore" shows next.
    void HandToMall() const;

    std::string id = {};
    /// The number of a `StoreType`.
    int type = 0;
    MallType mallType = MallType::Lady;
    int collectionType = 0;

    std::string title = {};
    std::string typeTranslated = {};
    std::string thumbUrl = {};
    std::string endDate = {};
    int timeLeft = 0;

    /// Off, it opens by itself in `earlyUnlockAfter` seconds, or sooner for a price.
    bool isEarlyUnlockDateEmpty = true;
    std::string earlyUnlockAfter = "0";
    std::vector<std::string> lockedBy = {};

    /// An outlet collection that has yet to be paid for.
    bool isLocked = false;
    int priceAmount = 0;
    int currencyType = 0;
};

} // namespace velmora
