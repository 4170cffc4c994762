/*
 * Shows an outfit's name in one of three states and passes button taps on to its owner.
 */
#include "avatar/wardrobe/outfits/OutfitCellView.h"

namespace velmora {

REGISTER_COMPONENT(OutfitCellView);

void OutfitCellView::OnCreate() {
    // The action is looked up at the tap, so it can be set or replaced after creation.
    btnRenameOutfit->onClick.Connect(this, [this] { onRename(); });
    btnDeleteOutfit->onClick.Connect(this, [this] { onDelete(); });
}

void OutfitCellView::Populate(const OutfitData& outfit, State state) {
    outfitName->SetText(outfit.name);
    thumbBackground->SetActive(state != State::Plain);
    goOutfitIcon->SetActive(state == State::Plain);
    goLoadingCircle->SetActive(state == State::Loading);
    buttonsContainer->SetActive(state == State::Selected);
}

} // namespace velmora
