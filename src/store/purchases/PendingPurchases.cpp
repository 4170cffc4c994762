/*
 * Keeps one purchase record per product in the device's preferences, and the latest one in memory
 * as well. Start writes both, Find prefers the copy in memory, and Remove clears both. A record
 * that Start overwrites is held in replacedRecord, from which RestoreEarlier can put it back.
 */
#include "store/purchases/PendingPurchases.h"

#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/ServerTime.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

std::string KeyOf(const std::string& storeId) {
    return "pending_purchase_" + storeId;
}

void Store(const std::string& storeId, const std::string& record) {
    Preferences& preferences = Platform::Current().preferences;
    // An empty record deletes the key, which is how Remove works.
    record.empty() ? preferences.DeleteKey(KeyOf(storeId)) : preferences.SetString(KeyOf(storeId), record);
    preferences.Save();
}

} // namespace

void PendingPurchases::Start(const std::string& storeId, const std::string& dealId) {
    // Must be read before Store below overwrites it; it is empty when the product had no record.
    replacedRecord = Platform::Current().preferences.GetString(KeyOf(storeId));
    currentPurchaseAdditionalData = Json::Object{
        {"product_store_id", storeId},
        {"start_time", std::to_string(ServerTime::GetTime())},
        {"lady_id", std::to_string(PlayerData.lady_id)},
        {"player_id", PlayerData.playerId},
        {"server", ServerData.version},
        {"deal_id", dealId.empty() ? Json(nullptr) : Json(dealId)},
    };
    Store(storeId, currentPurchaseAdditionalData.Serialize());
}

bool PendingPurchases::RestoreEarlier(const std::string& storeId) {
    if (!IsCurrent(storeId) || replacedRecord.empty()) return false;
    // The restored record lives in the preferences alone, so the product is no longer current.
    currentPurchaseAdditionalData = {};
    Store(storeId, replacedRecord);
    return true;
}

Json PendingPurchases::Find(const std::string& storeId) const {
    if (IsCurrent(storeId)) return currentPurchaseAdditionalData;
    const Json stored = Json::Parse(Platform::Current().preferences.GetString(KeyOf(storeId)));
    // No stored text, or text that is not a JSON object, counts as no record.
    return stored.IsObject() ? stored : Json();
}

bool PendingPurchases::IsCurrent(const std::string& storeId) const {
    return currentPurchaseAdditionalData.TryGetString("product_store_id") == storeId;
}

void PendingPurchases::Remove(const std::string& storeId) {
    // Removing one product's record leaves the current purchase of another in place.
    if (IsCurrent(storeId)) currentPurchaseAdditionalData = {};
    Store(storeId, "");
}

} // namespace velmora
