/*
 * Answers the scroller's requests for cells by mapping each cell to a run of `columns` records.
 * The derived list supplies the count, the filling and the tap, while this code keeps buttons and
 * the loading state in step.
 */
#include "ui_kit/lists/RecycledListBase.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {

void RecycledListBase::Attach(RecyclingScroller* list, CellView* pattern, ViewFinder finder) {
    scroller = list;
    cellTemplate = pattern;
    findViews = finder;
    // At least 1, since cell counts and jumps divide by it.
    columns = std::max(1, static_cast<int>(findViews(*cellTemplate->node).size()));
    const Axis axis = scroller->Direction() == ScrollDirection::Horizontal ? Axis::Horizontal : Axis::Vertical;
    cellHeight = Layout::Measure(*cellTemplate->node, axis).preferred;
    scroller->SetDelegate(this, this);
}

void RecycledListBase::ReloadData(ListEnd kept) {
    scroller->ReloadInPlace(kept);
    ShowState();
}

void RecycledListBase::ClearScroller() {
    if (Count() > 0) scroller->ClearAll();
}

void RecycledListBase::SetLoading(bool value) {
    isLoading = value;
    ShowState();
}

void RecycledListBase::ShowState() {
    if (listView) listView->ShowState(Count() == 0, isLoading);
}

CellView* RecycledListBase::GetCellView(RecyclingScroller&, int dataIndex, int) {
    CellView* cell = scroller->GetCellView(cellTemplate.Get());
    // With three columns, cell 2 starts at record 6; of 8 records it shows 6 and 7 and hides its
    // third view.
    for (int index = dataIndex * columns; Component * view : findViews(*cell->node)) {
        // The last row may be short, and records may have gone since the last reload.
        const bool hasRecord = index < Count();
        if (view->node != cell->node) view->SetActive(hasRecord);
        if (hasRecord) ShowRecord(*view, index);
        ++index;
    }
    return cell;
}

void RecycledListBase::ShowRecord(Component& view, int index) {
    if (auto* button = view.node->Get<Button>()) {
        // Cells are reused, so the handler for the view's former record must go first.
        button->onClick.Disconnect(this);
        button->onClick.Connect(this, [this, index] {
            // The records may have shrunk since this view was filled.
            if (index < Count()) OnClick(index);
        });
    }
    Fill(view, index);
    onRecordShown(index);
}

} // namespace velmora
