/*
 * Binds one shop item to a reusable list cell and draws its picture, price and check mark. The
 * highlight is set apart from the data, so whoever populates a cell must also select or deselect
 * it.
 */
#include "events/prize_games/fashion_machine/shop/FMShopItemCellView.h"

#include "base/Log.h"
#include "core/state/PlayerData.h"

namespace velmora {

REGISTER_COMPONENT(FMShopItemCellView);

void FMShopItemCellView::Populate(const ItemPtr& item) {
    if (!item) {
        Log::Warning("Bind with empty data");
        return;
    }
    data = item;
    itemThumbView->Load(item->thumbUrl, ThumbTypes::Item);
    if (price) {
        const bool isUnlocked = PlayerData.level >= item->unlockLevel;
        // A locked item shows no price: with unlockLevel 5, a player at level 4 sees none.
        price->SetActive(isUnlocked && item->currencyType != Resource::None);
        if (isUnlocked) price->Show({item->currencyType, item->price});
    }
    checkedItem->SetActive(item->areAllOwned || item->IsBoughtOut);
    itemThumbView->UpdateFashionPoints(item->fashionPoints);
    node->SetActive(true);
}

void FMShopItemCellView::Select() {
    Selected = true;
    itemThumbView->PlayThumbSelectionVisible();
}

void FMShopItemCellView::DeSelect() {
    Selected = false;
    itemThumbView->PlayThumbSelectionInvisible();
}

void FMShopItemCellView::RefreshCellView() {
    if (data) Populate(data);
}

} // namespace velmora
