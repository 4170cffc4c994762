/*
 * Fills the cells of the camera item list, showing a price just for items not owned that have a
 * currency, and marks the chosen one.
 */
#include "social/camera/CameraItemCellView.h"

namespace velmora {

REGISTER_COMPONENT(CameraItemCellView);

void CameraItemCellView::Populate(const CameraItemData& item) {
    data = item;
    imgThumb->Load(item.thumbUrl);
    goPrice->SetActive(!item.isOwned && item.currencyType != Resource::None);
    if (goPrice->IsActive()) price->Show({item.currencyType, item.price});
}

void CameraRecycledList::Initiate(ListView* list) {
    RecycledListController::Initiate<CameraItemCellView>(list, [this](CameraItemCellView& cell, CameraItemData& item) {
        cell.Populate(item);
        const bool isChosen = selectedItemBackground && selectedItemBackground->id == item.id;
        if (isChosen) previousSelection = &cell;
        // Cells are reused, so the unchosen case must clear a mark left by an earlier item.
        isChosen ? cell.Select() : cell.DeSelect();
    });
}

} // namespace velmora
