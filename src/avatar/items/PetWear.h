/*
 * Adds the pet's id to a garment, which is otherwise parsed as WearBase does it.
 */
#pragma once

#include "avatar/items/WearBase.h"

namespace velmora {

/// A garment of one pet.
class PetWear : public WearBase {
public:
    PetWear(const Json& itemData, bool loadThumbData)
        : WearBase(itemData, loadThumbData), petId(itemData.TryGetString("pet_id")) {}

    std::string petId;

private:
    // CloneOf casts statically, so the copy must really be a PetWear.
    ItemPtr Copy() const override { return std::make_shared<PetWear>(*this); }
};

using PetWearPtr = std::shared_ptr<PetWear>;

} // namespace velmora
