/*
 * Fills recycled cells with a thumbnail, a price and the border of the chosen item, and remembers
 * which cell shows that item.
 */
#include "social/profile/backgrounds/BackgroundCellView.h"

namespace velmora {

REGISTER_COMPONENT(BackgroundCellView);

void BackgroundCellView::Populate(const BackgroundItemData& item) {
    data = item;
    imgThumb->Load(item.thumbUrl);
    goPrice->SetActive(!item.isOwned && item.currencyType != Resource::None);
    if (goPrice->IsActive()) price->Show({item.currencyType, item.price});
}

void BackgroundsList::Initiate(ListView* list) {
    RecycledListController::Initiate<BackgroundCellView>(
        list, [this](BackgroundCellView& cell, BackgroundItemData& item) {
            cell.Populate(item);
            const bool isChosen = selectedItemBackground && selectedItemBackground->id == item.id;
            // The chosen item can return in another cell after scrolling, so the reference is
            // renewed whenever the item is drawn.
            if (isChosen) previousSelection = &cell;
            // Deselecting matters as much: a reused cell may still wear the border of its previous
            // item.
            isChosen ? cell.Select() : cell.DeSelect();
        });
}

} // namespace velmora
