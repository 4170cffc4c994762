/*
 * Reads a collection's record into the data of its card, and passes the chosen collection on to
 * the mall by writing it into the shared `MallEntry` and `StaticData`.
 */
#include "shops/collections/EventsPopupCollectionData.h"

#include <algorithm>

#include "core/state/StaticData.h"

namespace velmora {

// A negative time left becomes 0 and a huge one INT32_MAX, so the cast to int cannot overflow. A
// missing "unlocked_after" sets both the flag and the text "0".
EventsPopupCollectionData EventsPopupCollectionData::Parse(const Json& record, int collectionType) {
    EventsPopupCollectionData data{
        .id = record.At("id").Text(),
        .type = record.At("type").AsInt(),
        .mallType = static_cast<MallType>(record.TryGetInt("mallType")),
        .collectionType = collectionType,
        .title = record.TryGetString("title"),
        .typeTranslated = record.TryGetString("typeTranslated"),
        .thumbUrl = record.TryGetString("icon"),
        .endDate = record.TryGetString("close_date"),
        .timeLeft = static_cast<int>(std::clamp<double>(record.TryGetDouble("time_left"), 0, INT32_MAX)),
        .isEarlyUnlockDateEmpty = !record.Has("unlocked_after"),
        .earlyUnlockAfter = record.TryGetString("unlocked_after", "0"),
        .isLocked = record.TryGetInt("unlockable") == 1,
    };
    // The reasons are the keys of the object; their details are not kept.
    for (const auto& [reason, details] : record["lockedBy"].Members()) data.lockedBy.push_back(reason);
    // A free collection keeps the defaults, amount 0 and currency 0.
    if (const Json& price = record["accessPrice"]; !price.TryGetBool("is_free")) {
        data.priceAmount = price.TryGetInt("amount");
        data.currencyType = price.TryGetInt("currency");
    }
    return data;
}

bool EventsPopupCollectionData::NeedsTrophy() const {
    return std::ranges::count(lockedBy, "trophy") > 0;
}

std::string EventsPopupCollectionData::GetThumbUrl() const {
    if (!thumbUrl.empty()) return thumbUrl;
    switch (static_cast<StoreType>(type)) {
        case StoreType::Lady:
        case StoreType::Furniture:
        case StoreType::Boy: return "/img/mobile/stores/mall/" + id + "-thumb.png";
        case StoreType::Pet: return "/img/mobile/stores/pets/" + id + "-thumb.png";
    }
    // Reached for stores without a default picture.
    return {};
}

void EventsPopupCollectionData::HandToMall() const {
    // A locked outlet whose lock is gone has been paid for, so the mall gets it as an open one.
    // Other types pass unchanged.
    const bool isPaidFor = collectionType == MallEntry::kLockedOutlet && !isLocked;
    MallEntry::isCollection = true;
    MallEntry::collectionType = isPaidFor ? MallEntry::kOpenOutlet : collectionType;
    MallEntry::isLockedCollection = isLocked;
    MallEntry::collectionAccessPrice = priceAmount;
    MallEntry::collectionCurrencyType = currencyType;
    MallEntry::collectionName = title;
    MallEntry::mallType = mallType;
    StaticData.shopSelectedId = id;
    StaticData.storeType = static_cast<StoreType>(type);
}

} // namespace velmora
