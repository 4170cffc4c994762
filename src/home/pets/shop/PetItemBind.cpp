/*
 * Draws a pet for sale with its signs, and keeps its own copy of the pet's data, including the
 * chosen colour. The same view serves the shelf and the buy dialog, with SetOnShelf switching its
 * signs and taps between the two.
 */
#include "home/pets/shop/PetItemBind.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(PetItemBind);

void PetItemBind::Bind(const PetData& pet) {
    data = pet;
    body->Load(data.ReplaceBodyUri());
    UpdateSigns();
}

void PetItemBind::UpdateSigns() {
    limitedPetSign->SetActive(data.IsLimited());
    lockedSign->SetActive(data.IsLocked());
    Translation::SetText(levelRequiredText, RequiredLevelText());
    // The lock and the price exclude each other.
    priceSign->SetActive(!data.IsLocked());
    price->Show(data.price);
}

void PetItemBind::SetOnShelf(bool isOnShelf) {
    signs->SetActive(isOnShelf);
    selectPetButton->SetInteractable(isOnShelf);
    UpdateSigns();
}

void PetItemBind::ChangeSelectedColor(int skinId) {
    // Choosing the present colour again would load the same picture for nothing.
    if (skinId == data.selectedColor) return;
    data.selectedColor = skinId;
    body->Load(data.ReplaceBodyUri());
}

std::string PetItemBind::RequiredLevelText() const {
    return Translate("petshop_level") + Format(" {0}", data.levelRequired);
}

Rect PetItemBind::ShownSignsBounds() const {
    Rect bounds;
    for (const Node* sign : ShownSigns())
        bounds = bounds.IsEmpty() ? sign->CanvasBounds() : bounds.Union(sign->CanvasBounds());
    return bounds;
}

std::vector<const Node*> PetItemBind::ShownSigns() const {
    std::vector<const Node*> shown;
    // In the dialog the signs' parent is off, so the list, and with it the bounds, comes out
    // empty.
    if (!signs->IsActiveInTree()) return shown;
    for (const Node* sign : {priceSign.Get(), lockedSign.Get(), limitedPetSign.Get()}) {
        if (sign->IsActiveInTree()) shown.push_back(sign);
    }
    return shown;
}

} // namespace velmora
