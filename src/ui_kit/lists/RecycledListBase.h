#pragma once

#include "ui_kit/lists/ListView.h"

namespace velmora {

/// What a `RecycledListController` does whatever its records are.
class RecycledListBase : public Tracked, public ScrollerDelegate {
public:
    /// Shows the records as they are now; the view stays where it is and a fling goes on. Kept by the list's end, the
    /// rows in view stay still when records were added before the first.
    void ReloadData(ListEnd kept = ListEnd::Start);
    void ReloadFromCurrentPosition() { ReloadData(); }
    /// Destroys the cells, unless there are no records.
    void ClearScroller();
    /// Shows the spinner, in the middle of an empty list or at the foot of any other.
    void SetLoading(bool value);
    bool IsLoading() const { return isLoading; }
    void JumpTo(int index, const ScrollJump& jump = {}) { scroller->JumpToDataIndex(index / columns, jump); }

    int GetNumberOfCells(RecyclingScroller&) override { return (Count() + columns - 1) / columns; }
    float GetCellViewSize(RecyclingScroller&, int) override { return cellHeight; }
    CellView* GetCellView(RecyclingScroller&, int dataIndex, int cellIndex) override;

    /// With the index of each record that has been put into a view.
    Signal<int> onRecordShown;

    Ref<RecyclingScroller> scroller;
    Ref<CellView> cellTemplate;
    /// Along the scroll axis.
    float cellHeight = 0;

protected:
    /// Finds the views of a cell, each of which shows one record.
    using ViewFinder = std::vector<Component*> (*)(const Node& cell);

    void Attach(RecyclingScroller* list, CellView* pattern, ViewFinder finder);
    void ShowState();

    virtual int Count() const = 0;
    virtual void Fill(Component& view, int index) = 0;
    virtual void OnClick(int index) = 0;

    Ref<ListView> listView;
    bool isLoading = false;

private:
    void ShowRecord(Component& view, int index);

    ViewFinder findViews = nullptr;
    int columns = 1;
};

} // namespace velmora
