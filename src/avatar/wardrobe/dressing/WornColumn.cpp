/*
 * Mirrors the look's clothes as a column of cells, one for each worn slot, and turns taps on them
 * into edits of the look. Edits are not drawn here directly: the look changes, fires
 * onClothesChanged, and the handler brings the cells up to date. Selection is kept as a slot name,
 * so it outlasts a change of garment in that slot.
 */
#include "avatar/wardrobe/dressing/WornColumn.h"

#include "core/ports/TutorialPort.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/scroll/ScrollView.h"
#include "shell/panels/Prompts.h"

namespace velmora {
namespace {

bool IsStripAllOffered() {
    const bool isIntroduction = Ports::tutorial->IsAt(TutorialMainStep::WardrobeFavoritesArchive);
    // Without the tutorial it is offered; with it, only if the tutorial object exists and is not
    // at the archive step.
    return !TutorialData.isEnabled || (Ports::tutorial->Exists() && !isIntroduction);
}

} // namespace

REGISTER_COMPONENT(WornColumn);

void WornColumn::OnCreate() {
    stripAllToggle->onClick.Connect(this, &WornColumn::OnStripAllClicked);
    look->onClothesChanged.Connect(this, [this] {
        UpdateLadyDragDropCells();
        wornRail->Show(!look->Clothes().empty());
    });
}

void WornColumn::Select(const std::string& modelRef) {
    // Stored before the update, which compares each cell's slot with it.
    selectedSlot = modelRef;
    UpdateLadyDragDropCells();
    StartRoutine(RevealSelected());
}

Routine WornColumn::RevealSelected() {
    co_await EndOfFrame();
    // Looked up only after the wait, as the cell may have gone by then; with nothing selected, no
    // scrolling happens.
    if (const Ref<WornCellView>* cell = currentDragCells.Find(selectedSlot)) ScrollIntoView(*(*cell)->reorderButtons);
}

void WornColumn::UpdateLadyDragDropCells() {
    const std::vector<WearPtr>& worn = look->Clothes();
    // Runs over a copy, because cells are erased from the original on the way.
    for (const auto& [slot, cell] : OrderedMap(currentDragCells)) {
        if (look->WornIn(slot)) continue;
        cell->node->SetActive(false);
        cell->node->Destroy();
        currentDragCells.erase(slot);
    }
    for (const WearPtr& item : worn) {
        WornCellView& cell = CellFor(item->modelRef);
        // Moving each cell to the end in turn leaves them in the order of the list: after A, B and
        // C the column reads A, B, C.
        cell.node->SetAsLastSibling();
        cell.Show(item, item->modelRef == selectedSlot, item == worn.front(), item == worn.back());
    }
    stripAllToggle->SetActive(!worn.empty() && !isReadOnly && IsStripAllOffered());
}

WornCellView& WornColumn::CellFor(const std::string& modelRef) {
    Ref<WornCellView>& cell = currentDragCells[modelRef];
    // A slot keeps its cell when its garment changes, so the handlers below are connected once and
    // capture the slot, not the garment.
    if (cell) return *cell;

    cell = Utilities::AddChild(wornRail->cellDragAndDrop, wornCellTemplate);
    cell->node->name = modelRef;
    const auto move = [this, modelRef](bool moveUp) {
        look->MoveLayer(modelRef, moveUp);
        StartRoutine(RevealSelected());
    };
    cell->itemCell->button->onClick.Connect(this, [this, modelRef] { OnClickSideItem(modelRef); });
    cell->btnReorderUp->onClick.Connect(this, [move] { move(true); });
    cell->btnReorderDown->onClick.Connect(this, [move] { move(false); });
    cell->deleteSign->onClick.Connect(this, [this, modelRef] {
        look->TakeOff(modelRef);
        onTakenOff();
    });
    return *cell;
}

void WornColumn::OnClickSideItem(const std::string& modelRef) {
    const WearPtr item = look->WornIn(modelRef);
    if (isReadOnly || !item) return;
    // A second tap on the selected garment clears the selection without announcing it.
    if (modelRef == selectedSlot) return Select("");
    onSelected(item);
    Select(modelRef);
}

void WornColumn::OnStripAllClicked() {
    // A tap that brings up the hint takes nothing off.
    if (ShowFirstTimeHint("firsttime_wd_undress", "wardrobe_firsttime_undress")) return;
    look->TakeAllOff();
    onTakenOff();
}

} // namespace velmora
