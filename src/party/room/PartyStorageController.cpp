/*
 * Points the storage at an open party's room or at the decoration step's, and fetches the items of
 * a category for it. Each setter raises one flag and lowers the other, and the flags choose the
 * request, so a setter has to run before items can be asked for.
 */
#include "party/room/PartyStorageController.h"

#include "core/net/WebCom.h"
#include "party/room/PartyRoomReaders.h"

namespace velmora {

REGISTER_COMPONENT(PartyStorageController);

void PartyStorageController::SetStorageToParty(std::string id) {
    partyId = std::move(id);
    isPartyStorage = true;
    isPartyDecorationStepStorage = false;
}

void PartyStorageController::SetStorageToPartyDecorationStep() {
    // The decoration step's request names no party, so the id of the last one is not kept.
    partyId.clear();
    isPartyStorage = false;
    isPartyDecorationStepStorage = true;
}

StorageItemData PartyStorageController::ParseStorageItem(const Json& entry) const {
    return ReadPartyStorageItem(entry);
}

// Exactly one branch runs, so `onDone` and `settings` are moved at most once. With neither flag
// up, `onDone` is never called.
void PartyStorageController::GetItemsByCategoryRequest(FurnitureType category, Callback<Json> onDone,
                                                       RequestSettings settings) {
    if (isPartyStorage) {
        WebCom::instance->Request(this, "party/room/inventory/category",
                                  {{"party_id", partyId}, {"category_id", static_cast<int>(category)}},
                                  std::move(onDone), std::move(settings));
    } else if (isPartyDecorationStepStorage) {
        // This route takes the category as "category", where the party's takes "category_id".
        WebCom::instance->Request(this, "party/planning/decorate/get/items",
                                  {{"category", static_cast<int>(category)}, {"step", "decorate"}}, std::move(onDone),
                                  std::move(settings));
    } else if (settings.onEnd) {
        // A storage that serves no room yet has nothing to ask for, and must not wait for an answer.
        settings.onEnd();
    }
}

} // namespace velmora
