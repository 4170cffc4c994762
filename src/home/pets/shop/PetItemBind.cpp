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
    priceSign->SetActive(!data.IsLocked());
    price->Show(data.price);
}

void PetItemBind::SetOnShelf(bool isOnShelf) {
    signs->SetActive(isOnShelf);
    selectPetButton->SetInteractable(isOnShelf);
    UpdateSigns();
}

void PetItemBind::ChangeSelectedColor(int skinId) {
    if (skinId == data.selectedColor) return;
    data.selectedColor = skinId;
    body->Load(data.ReplaceBodyUri());
}

std::string PetItemBind::RequiredLevelText() const {
    return Translate("petshop_level") + Format(" {0}", data.levelRequired);
}

Rect PetItemBind::ShownSignsBounds() const {
    Rect bounds;
    if (!signs->IsActiveInTree()) return bounds;
    for (const Node* sign : {priceSign, lockedSign, limitedPetSign}) {
        if (!sign->IsActiveInTree()) continue;
        bounds = bounds.IsEmpty() ? sign->CanvasBounds() : bounds.Union(sign->CanvasBounds());
    }
    return bounds;
}

} // namespace velmora
