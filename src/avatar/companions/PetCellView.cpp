/*
 * Shows one pet in a list cell and keeps its record, so later calls redraw the border and the dot
 * from the pet's current flags.
 */
#include "avatar/companions/PetCellView.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(PetCellView);

void PetCellView::Populate(const LadyPetPtr& pet) {
    // Null leaves the cell with the pet it had before.
    if (!pet) return;
    ladyPet = pet;
    itemThumbView->Load(pet->thumbUrl);
    itemThumbView->SetSelected(pet->isSelected);
    if (txtPetName) Translation::SetText(txtPetName, pet->petName);
    ToggleNotificationDot();
}

void PetCellView::SelectItem() {
    // Needs a pet from an earlier Populate.
    ladyPet->isSelected ? itemThumbView->PlayThumbSelectionVisible() : itemThumbView->PlayThumbSelectionInvisible();
}

void PetCellView::ToggleNotificationDot() {
    if (goNotificationDot) goNotificationDot->SetActive(ladyPet && ladyPet->shouldShowNotificationDot);
}

} // namespace velmora
