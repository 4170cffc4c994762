/*
 * Lets the player go from category to item to colour and reports the result through `onChosen`. A
 * category fills the list from `appearanceRepo`; an item fills the colour strip and gets its first
 * colour at once; a tap on another colour reports the same item again. `selectedItem` links the
 * steps: it marks the chosen cell, receives the colour, and is null while no item is chosen.
 * `SetOffer` has to run before a category has anything to list.
 */
#include "account/create_lady/FeaturePicker.h"

#include "account/create_lady/CreateLadyCategoryButton.h"
#include "account/create_lady/CreateLadyCellView.h"
#include "base/EnumNames.h"
#include "core/text/GameColors.h"
#include "core/text/Translation.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/pickers/ColorCellView.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

REGISTER_COMPONENT(FeaturePicker);

void FeaturePicker::OnCreate() {
    // Each handler holds its own copy of the type, because `view` doesn't outlive the loop.
    for (const Ref<CreateLadyCategoryButton>& view : category)
        view->button->onClick.Connect(this, [this, type = view->appearanceType] { OnCategoryClicked(type); });

    articlesScroller.Initiate<CreateLadyCellView>(
        articlesList, [this](CreateLadyCellView& cell, AppearancePtr& item) { cell.Bind(item, item == selectedItem); });
    articlesScroller.onClick.Connect(this, &FeaturePicker::AddWearItem);
    colorPicker->onColorClick.Connect(this, &FeaturePicker::AddWearColor);
}

void FeaturePicker::SetOffer(const AppearanceOffer& offer) {
    appearanceRepo = offer.appearanceRepo;
    for (const Ref<CreateLadyCategoryButton>& view : category) {
        const auto name = offer.categoryNames.find(view->appearanceType);
        if (name != offer.categoryNames.end()) Translation::SetText(view->txtCategoryName, name->second);
    }
}

void FeaturePicker::ShowCategories() {
    categoriesTweenPosition->PlayForward();
}

void FeaturePicker::Close() {
    SelectCategory(AppearanceType::None);
}

void FeaturePicker::SetInteractable(bool isInteractable) {
    group->SetInteractable(isInteractable);
}

void FeaturePicker::OnCategoryClicked(AppearanceType type) {
    onCategoryClicked();
    SelectCategory(type);
    // `[]` adds an empty list for a type that the offer lacks, so such a category opens with
    // nothing in it.
    articlesScroller.Show(appearanceRepo[type]);
}

void FeaturePicker::SelectCategory(AppearanceType type) {
    for (const Ref<CreateLadyCategoryButton>& view : category) view->SetSelected(view->appearanceType == type);
    selectedItem = nullptr;
    colorPickerTweenPosition->PlayReverse();
    // `None` is the closing case: the list slides back, where any other type brings it in.
    articlesTweenPosition->Play(type != AppearanceType::None);
}

void FeaturePicker::AddWearItem(const AppearancePtr& item) {
    selectedItem = item;
    // Binds the cells again, which moves the selection mark to the new item.
    articlesScroller.ReloadData();

    colorPicker->Clear();
    for (const ItemColor& color : item->availableColors) {
        colorPicker->Add({.itemColor = color, .color = GameColors::GetAt(EnumName(item->appearanceType), color.id)});
    }
    colorPicker->Reposition();
    const std::vector<ColorCellView*> cells = colorPicker->Cells();
    // A single colour is no choice: with one cell or none the strip stays away, with two it slides
    // in.
    colorPickerTweenPosition->Play(cells.size() > 1);

    // An item without colours passes null here and is still reported through `onChosen`.
    AddWearColor(cells.empty() ? nullptr : cells.front());
}

void FeaturePicker::AddWearColor(Ref<ColorCellView> cell) {
    // The strip still takes taps while it slides away.
    if (!selectedItem) return;
    if (cell) {
        colorPicker->SelectTab(cell);
        selectedItem->SetSelectedColor(cell->data.itemColor);
    }
    onChosen(selectedItem);
}

} // namespace velmora
