/*
 * Feeds found ladies to a recycling scroller as its delegate, which answers for the number of
 * cells, their size and their content. `ShowAnswer` replaces the list and reloads; `GetCellView`
 * then fills a cell from `ladiesList` and gives its row the click action as it is at that moment.
 */
#include "ui_kit/search/SearchLadyNameScrollController.h"

#include "core/ports/ShellPort.h"
#include "core/text/Translation.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {

REGISTER_COMPONENT(SearchLadyNameScrollController);

void SearchLadyNameScrollController::OnCreate() {
    if (!cellViewPrefab) cellViewPrefab = scroller->node->GetInChildren<CellView>(Search::All);
    // Measured before the scroller gets its delegate, which answers with `cellSize` when asked for
    // a cell's size.
    GetNewPrefabSize();
    scroller->SetDelegate(this, this);
}

void SearchLadyNameScrollController::Reload() {
    scroller->ReloadData(0);
}

void SearchLadyNameScrollController::ShowAnswer(const Json& answer) {
    std::vector<LadySearchResultData> ladies = LadySearchResultData::ParseList(answer);
    // Returns before `ladiesList` is touched, so the former results stay when no one is found.
    if (ladies.empty()) return Ports::shell->ShowNotification(Translate("general_no_results"));
    ladiesList = std::move(ladies);
    Reload();
}

void SearchLadyNameScrollController::GetNewPrefabSize() {
    if (cellViewPrefab) cellSize = Layout::Measure(*cellViewPrefab->node, Axis::Vertical).preferred;
}

void SearchLadyNameScrollController::ClearScroller() {
    if (!scroller->ActiveCellViews().empty()) scroller->ClearAll();
}

// The rows are filled again where they are, with the records and the action as they are now.
void SearchLadyNameScrollController::RefreshActiveCells() {
    scroller->ReloadInPlace();
}

CellView* SearchLadyNameScrollController::GetCellView(RecyclingScroller& list, int dataIndex, int) {
    CellView* cell = list.GetCellView(cellViewPrefab.Get());
    if (auto* row = cell->node->GetInChildren<SearchLadyNameResultItem>(Search::All)) {
        row->Populate(ladiesList.at(dataIndex), onClickAction);
    }
    return cell;
}

} // namespace velmora
