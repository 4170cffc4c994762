#include "avatar/wardrobe/dressing/WornCellView.h"

namespace velmora {

REGISTER_COMPONENT(WornCellView);

void WornCellView::Show(const WearPtr& item, bool isSelected, bool isFirst, bool isLast) {
    itemCell->Populate(item);
    itemCell->Refresh(isSelected);
    btnReorderUp->SetActive(!isFirst);
    btnReorderDown->SetActive(!isLast);
    reorderBetweenAlpha->Play(isSelected);
    reorderBetweenPosition->Play(isSelected);
}

} // namespace velmora
