/*
 * Fills the cells of the camera's list and restores the mark of the chosen item, which scrolling
 * and reloading would otherwise lose.
 */
#include "social/gallery/camera/CameraRecycledList.h"

namespace velmora {

void CameraRecycledList::Initiate(ListView* list) {
    RecycledListController::Initiate<CameraItemCellView>(list);
}

CellView* CameraRecycledList::GetCellView(RecyclingScroller& list, int dataIndex, int cellIndex) {
    CellView* cell = RecycledListController::GetCellView(list, dataIndex, cellIndex);
    auto* view = cell->node->GetInChildren<CameraItemCellView>();
    if (!view || !view->data) return cell;
    // A reused cell may still carry another item's border, so it is cleared before the ids are
    // compared.
    view->SetBorderEffectVisibility(0);
    CameraItemPtr selected;
    if (currentScrollType == Backgrounds) selected = selectedItemBackground;
    if (currentScrollType == Pets) selected = selectedItemPet;
    if (selected && selected->id == view->data->id) {
        view->PlayForwardBorderEffect();
        // Lets the next tap deselect this cell.
        previousSelection = view;
    }
    return cell;
}

} // namespace velmora
