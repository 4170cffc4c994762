/*
 * Fills one salon cell from an item and keeps its selection, border and marks in step. `Bind`
 * stores the item, resets the selection and asks for the thumbnail, which `OnThumbLoaded` shows
 * later from whatever `data` then holds. A tap goes through `Toggle` to `Select` or `DeSelect`,
 * and only then to the listener. Marks that the template lacks are skipped.
 */
#include "shops/salon/views/BeautySalonItemCellView.h"

#include <fmt/format.h>

#include "core/state/PlayerData.h"
#include "shops/salon/rules/SalonRules.h"

namespace velmora {

REGISTER_COMPONENT(BeautySalonItemCellView);

void BeautySalonItemCellView::OnCreate() {
    button->onClick.Connect(this, &BeautySalonItemCellView::OnItemClick);
    if (deleteSign) deleteSign->onClick.Connect(this, [this] { OnRemoveClickEvent(this); });
}

void BeautySalonItemCellView::Bind(ItemPtr itemData) {
    // Done before the null check, so it happens even without an item; `data` and the marks then
    // stay as they were.
    itemThumbView->ToggleRawImage(false);
    if (!itemData) return;

    data = std::move(itemData);
    ZIndex = data->modelItems.empty() ? 0 : data->modelItems.front()->zIndex;
    Selected = false;
    itemThumbView->SetUpAppearanceThumb();
    // `data` must be set by now, because the callback reads it.
    data->ThumbTextureRequest({this, &BeautySalonItemCellView::OnThumbLoaded});
    NewSignSetActive(data->isNew || data->isLimitedNew);
    if (containerCurrency) ShowPrice();
}

// By now the cell may show another item, whose thumbnail is still on its way.
void BeautySalonItemCellView::OnThumbLoaded() {
    if (!data->thumbTexture.empty()) itemThumbView->ShowPicture(data->thumbTexture);
}

void BeautySalonItemCellView::ShowPrice() {
    const bool isAboveHerLevel = PlayerData.level < data->unlockLevel;
    if (lockedSign) lockedSign->SetActive(isAboveHerLevel);
    if (levelLabel) levelLabel->SetText(fmt::format("Level {}", data->unlockLevel));

    // The level outranks the price: at level 5 an item for level 7 shows the lock and hides its
    // price, and at level 7 it is the other way round. Items in other currencies show no price at
    // all.
    const bool hasPrice = data->currencyType == Resource::Dollars || NeedsUnlock(*data);
    containerCurrency->SetActive(hasPrice && !isAboveHerLevel);
    if (hasPrice) containerCurrency->Show(data->GetPrice());
}

void BeautySalonItemCellView::NewSignSetActive(bool show) {
    if (isNewSign) isNewSign->SetActive(show);
}

void BeautySalonItemCellView::SignSetActive(bool show) {
    if (deleteSign) deleteSign->SetActive(show);
}

void BeautySalonItemCellView::OnItemClick() {
    // Without a listener a tap does not even change the selection.
    if (!OnItemClickEvent) return;
    Toggle();
    OnItemClickEvent(this, Selected);
}

void BeautySalonItemCellView::Select() {
    Selected = true;
    if (DeleteOnSelect) SignSetActive(true);
    PlayForwardBorderEffect();
}

void BeautySalonItemCellView::DeSelect() {
    Selected = false;
    if (DeleteOnSelect) SignSetActive(false);
    itemThumbView->SetBorderEffectVisibility(0);
}

void BeautySalonItemCellView::SelectThumb(bool isActive) {
    // Even the half border counts as selected, so the next `Toggle` deselects. Unlike `Select`,
    // this leaves the delete button alone.
    Selected = true;
    PlayForwardBorderEffect(isActive ? 1 : 0.5f);
}

} // namespace velmora
