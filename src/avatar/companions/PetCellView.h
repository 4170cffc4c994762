#pragma once

#include "avatar/companions/LadyPet.h"
#include "engine/ui/scroll/CellView.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A pet in a list: "Prefabs/Browsing/PetCell".
class PetCellView : public CellView {
public:
    void Populate(const LadyPetPtr& pet);
    /// Fades the border in or out, as the pet's `isSelected` says.
    void SelectItem();
    void ToggleNotificationDot();
    void RefreshCellView() override { ToggleNotificationDot(); }

    LadyPetPtr ladyPet;
    PIECE(ItemThumbView, itemThumbView);

private:
    OPTIONAL_PIECE(Node, goNotificationDot);
    OPTIONAL_PIECE(Label, txtPetName);
};

} // namespace velmora
