#pragma once

#include "avatar/companions/LadyPet.h"
#include "home/companions/ChangeColorPopup.h"

namespace velmora {

/// Changes the colour of a pet's fur.
class PetChangeColorPopup : public ChangeColorPopup {
public:
    void Show(const LadyPetPtr& pet);

    /// The pet has its new `petColor`, but still its old pictures.
    Signal<LadyPetPtr> onColorChanged;

private:
    std::string PictureIn(int color) const override;
    void OnClickChangeToNewSkin(int color) override;

    LadyPetPtr selectedPetData;
};

} // namespace velmora
