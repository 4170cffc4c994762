/*
 * Binds records to cells and keeps one selected, with the choice written in the records'
 * isSelected flags.
 */
#include "shops/shelf/StoresRecycledList.h"

namespace velmora {

void StoresRecycledList::Initiate(ListView* list) {
    RecycledListController::Initiate<MallStoresItemCellView>(list, [this](MallStoresItemCellView& cell, ItemPtr& item) {
        cell.Populate(item);
        cell.OnRemoveClickEvent = {this, [this](const ItemPtr& removed) { onRemoveClick(removed); }};
    });
}

void StoresRecycledList::Select(const ItemPtr& item) {
    Select(*scroller, selectedItem, item);
}

void StoresRecycledList::Select(RecyclingScroller& scroller, ItemPtr& selected, const ItemPtr& item) {
    if (selected) selected->isSelected = false;
    selected = item;
    if (selected) selected->isSelected = true;

    // The flags are settled before this pass, so a cell is toggled just where it differs from its
    // record; cells without data are skipped.
    for (auto* cell : scroller.node->GetAllInChildren<MallStoresItemCellView>(Search::All)) {
        if (cell->data && cell->Selected != cell->data->isSelected) cell->Toggle();
    }
}

} // namespace velmora
