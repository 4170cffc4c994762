/*
 * Opens the colour dialog for one pet and sends the picked colour to the server; the success
 * callback updates the pet and passes it on through onColorChanged.
 */
#include "home/pets/PetChangeColorPopup.h"

#include "avatar/companions/PetData.h"
#include "home/pets/PetSwatches.h"

namespace velmora {

REGISTER_COMPONENT(PetChangeColorPopup);

void PetChangeColorPopup::Show(const LadyPetPtr& pet) {
    selectedPetData = pet;
    Open(pet->petName, pet->petColor);
    ShowPetSwatches(*colorPicker, pet->petAvailableColors, pet->skinPattern, pet->petColor);
}

std::string PetChangeColorPopup::PictureIn(int color) const {
    return InColor(selectedPetData->bodyPattern, color);
}

void PetChangeColorPopup::OnClickChangeToNewSkin(int color) {
    // The callback keeps this pet, so a later Show can't turn the answer onto another one.
    const LadyPetPtr pet = selectedPetData;
    RequestColor("pets/change/color", {{"pet_id", pet->petId}, {"color", color}}, [this, pet, color] {
        pet->petColor = color;
        onColorChanged(pet);
    });
}

} // namespace velmora
