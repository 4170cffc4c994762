#pragma once

#include <string>

#include "rooms/storage/StorageController.h"

namespace velmora {

/// The storage of a party room: the party's own furniture while a party runs, or the catalogue of the planning's
/// decoration step.
class PartyStorageController : public StorageController {
public:
    void SetStorageToParty(std::string partyId);
    void SetStorageToPartyDecorationStep();

    bool isPartyStorage = false;
    bool isPartyDecorationStepStorage = false;

private:
    StorageItemData ParseStorageItem(const Json& entry) const override;
    /// A pet or car goes in the colour of its record, which no answer sets.
    int PetOrCarColor(const StorageItemData& item) const override { return item.color; }
    void GetItemsByCategoryRequest(FurnitureType category, Callback<Json> onDone, RequestSettings settings) override;

    std::string partyId;
};

} // namespace velmora
