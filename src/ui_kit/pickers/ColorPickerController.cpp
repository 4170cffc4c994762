/*
 * Fills a strip with swatches and tracks the selected one. The `Add` methods go through `AddCell`,
 * which wires the tap to `onColorClick`; the listener decides whether to call `SelectTab`. The
 * swatches under `grid` are the only list kept, so searches and deletions read them afresh.
 * Whether the background shows depends on when its check runs relative to a deletion.
 */
#include "ui_kit/pickers/ColorPickerController.h"

#include "core/views/ViewUtilities.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {
namespace {

// A purchase changes whether it is owned, and it is still the same colour.
bool IsSameColor(const ItemColor& a, const ItemColor& b) {
    return a.id == b.id && a.concreteId == b.concreteId && a.itemIds == b.itemIds;
}

} // namespace

REGISTER_COMPONENT(ColorPickerController);

void ColorPickerController::Show(const std::vector<ItemColor>& itemColors, GameColors::Category palette,
                                 int selectedId) {
    Clear();
    for (const ItemColor& itemColor : itemColors) Add({itemColor, GameColors::GetAt(palette, itemColor.id)});
    // `Clear` leaves the background alone and an empty list adds no swatch, so this check is what
    // turns it off then.
    AddOrRemoveBackground();
    Reposition();
    // The default -1 normally matches no colour, so `Find` gives null and nothing is selected.
    SelectTab(Find(selectedId));
    if (selectedTab) ScrollIntoView(*selectedTab->node);
}

ColorCellView* ColorPickerController::ShowToTryOn(const std::vector<ItemColor>& itemColors,
                                                  GameColors::Category palette, int selectedId) {
    Show(itemColors, palette, selectedId);
    if (itemColors.empty()) return nullptr;
    // Falls back to the first swatch without selecting it, so `selectedTab` stays null.
    return selectedTab ? selectedTab.Get() : Find(itemColors.front().id);
}

ColorCellView* ColorPickerController::Add(ColorData data) {
    ColorCellView* cell = AddCell();
    cell->Bind(std::move(data));
    return cell;
}

ColorCellView* ColorPickerController::AddFurnitureColors(ColorData data) {
    ColorCellView* cell = AddCell();
    cell->PopulateFurnitureColors(std::move(data));
    return cell;
}

ColorCellView* ColorPickerController::AddFilterColor(ColorData data) {
    ColorCellView* cell = AddCell();
    cell->Populate(std::move(data));
    return cell;
}

void ColorPickerController::AddRange(const std::vector<ColorData>& collection) {
    for (const ColorData& data : collection) Add(data);
}

void ColorPickerController::Delete(const ColorData& colorData) {
    for (ColorCellView* cell : Cells()) {
        // Returns right after the deletion, as the destroyed swatch must not be touched again.
        if (IsSameColor(cell->data.itemColor, colorData.itemColor)) return DeleteCell(cell);
    }
}

void ColorPickerController::DeleteAt(int index) {
    // An index out of range throws `std::out_of_range`.
    DeleteCellKeepingBackground(Cells().at(index));
}

void ColorPickerController::DeleteAll(int id) {
    if (ColorCellView* cell = Find(id)) DeleteCellKeepingBackground(cell);
}

void ColorPickerController::Clear() {
    // Forgotten first, so that `SelectTab` does not play the effect of a swatch that is going
    // away.
    selectedTab = nullptr;
    grid->DestroyChildren();
}

std::vector<ColorCellView*> ColorPickerController::Cells() const {
    return grid->GetAllInChildren<ColorCellView>(Search::All);
}

ColorCellView* ColorPickerController::Find(int id) const {
    for (ColorCellView* cell : Cells()) {
        if (cell->data.itemColor.id == id) return cell;
    }
    return nullptr;
}

void ColorPickerController::SelectTab(ColorCellView* tab) {
    // Selecting the same swatch again does not play its effect backwards first.
    if (selectedTab && selectedTab != tab) selectedTab->selectedEffect->PlayReverse();
    selectedTab = tab;
    if (tab) tab->selectedEffect->PlayForward();
}

void ColorPickerController::Reposition() {
    // Only a scroll view inside the picker is reset; one that holds the whole picker keeps its
    // position.
    if (auto* scrollView = grid->GetInParents<ScrollView>(); scrollView && scrollView->node->IsWithin(node)) {
        scrollView->StopMovement();
        scrollView->SetNormalizedPosition({0, 1});
    }
}

ColorCellView* ColorPickerController::AddCell() {
    const Ref<ColorCellView> cell = Utilities::AddChild(grid, colorCellTemplate);
    cell->node->name = "colorCell";
    cell->node->GetOrAdd<Button>()->onClick.ConnectBuiltIn(this, [this, cell] {
        ScrollIntoView(*cell->node);
        onColorClick(cell);
    });
    AddOrRemoveBackground();
    return cell;
}

void ColorPickerController::DeleteCell(ColorCellView* cell) {
    // Destroyed at once, so the check below counts without it: deleting the last swatch gives 0
    // and turns the background off.
    cell->node->DestroyNow();
    AddOrRemoveBackground();
}

void ColorPickerController::DeleteCellKeepingBackground(ColorCellView* cell) {
    AddOrRemoveBackground();
    cell->node->DestroyNow();
}

// While a lady is being created, the strip is part of a panel that always shows.
void ColorPickerController::AddOrRemoveBackground() const {
    if (node->graphic && Scenes::Current().ActiveName() != "Login") node->graphic->SetEnabled(grid->ChildCount() > 0);
}

} // namespace velmora
