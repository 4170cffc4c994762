#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/ui/scroll/CellOffsets.h"
#include "engine/ui/scroll/CellView.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

class RecyclingScroller;

/// What a `RecyclingScroller` asks about its list.
class ScrollerDelegate {
public:
    virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
    /// Along the scroll axis.
    virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
    /// Takes a cell by `RecyclingScroller::GetCellView` and fills it. It may reload or clear the scroller.
    virtual CellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) = 0;

protected:
    ~ScrollerDelegate() = default;
};

/// Where and how `RecyclingScroller::JumpToDataIndex` arrives.
struct ScrollJump {
    /// The point of the view (0 its start, 1 its end) that this point of the cell comes to.
    float scrollerOffset = 0;
    float cellOffset = 0;
    /// Whether the gaps on both sides count as part of the cell.
    bool useSpacing = true;
    Easing easing = Easing::InOutSine;
    float seconds = 0;
    Action onComplete{};
};

/// The end of a list that stays still in view when the list is read anew.
enum class ListEnd { Start, End };

/// A scroll view for a list of any length, which keeps only the cells in view and reuses the others.
///
/// It asks for cells once the frame's layout is done, or earlier when code asks it for one, so that reloading and then
/// restoring the position never asks for cells that nobody sees.
class RecyclingScroller : public ScrollView {
public:
    static constexpr float kAtEndTolerance = 1;

    /// The delegate lasts as long as `owner`. The list is read at its first frame, unless it is reloaded before.
    void SetDelegate(Owner owner, ScrollerDelegate* value);
    /// As the delegate says now.
    int NumberOfCells();

    /// For the delegate: a pooled cell of that template, or a new copy of it.
    CellView* GetCellView(CellView* cellTemplate);
    CellView* GetCellView(std::string_view templatePath);
    template <class T>
    T* GetCellView(const Ref<T>& cellTemplate) {
        return &dynamic_cast<T&>(*GetCellView(&*cellTemplate));
    }

    /// Reads the list anew and goes to that share of the way: 0 is its start, 1 its end.
    void ReloadData(float scrollPositionFactor = 0);
    /// The same, but the view stays where it is and a fling goes on: the cells in view keep their distance from that
    /// end of the list. From the end, cells that were added before the first ones come in above the view, unseen.
    void ReloadInPlace(ListEnd kept = ListEnd::Start);
    void RefreshActiveCellViews();
    /// Destroys every cell, in view or pooled. The list stays empty until it is reloaded.
    void ClearAll();

    /// Null when that cell is not in view.
    CellView* GetCellViewAtDataIndex(int dataIndex);
    std::vector<CellView*> ActiveCellViews();
    IndexRange VisibleRange();

    /// The distance from the list's start, up to `ScrollSize`.
    float ScrollPosition();
    void SetScrollPosition(float position);
    /// By how much the list is longer than the view.
    float ScrollSize() { return ScrollableSize()[MainAxis()]; }
    /// From 0 at the list's start to 1 at its end.
    float NormalizedScrollPosition() { return InverseLerp(0, ScrollSize(), ScrollPosition()); }
    /// Whether the end of the list is in view, or all of it.
    bool IsAtEnd() { return ScrollPosition() >= ScrollSize() - kAtEndTolerance; }

    void JumpToDataIndex(int dataIndex, const ScrollJump& jump = {});
    bool IsJumping() const { return jumping.IsRunning(); }

    /// With the cell, after it has come into view and before it goes to the pool.
    Signal<Ref<CellView>> onCellShown;
    Signal<Ref<CellView>> onCellRecycled;

    /// Both count from the next reload.
    PROPERTY(float, spacing, 0);
    PROPERTY(Insets, padding, {});

    void OnBeginDrag(const Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnEnable() override { RequestFill(); }
    void OnRectResized() override { RequestFill(); }
    Node* FindContent() override;
    bool MirrorsContent() override;
    void MoveContent(Vec2 anchoredPosition) override;
    void OnScrolled() override { RequestFill(); }

private:
    ScrollerDelegate* Delegate() const { return delegateOwner.IsAlive() ? delegate : nullptr; }
    void ReadList();
    void SetOffsets(CellOffsets value);
    void RequestFill();
    void Fill();
    void Recycle(IndexRange kept);
    void DropCells();
    void Show(int dataIndex);
    void Place(const CellView& cell);
    CellView* TakeFromPool(std::string_view identifier);
    CellView* Lend(CellView& cell);
    void Shelve(CellView& cell);
    float JumpTarget(int dataIndex, const ScrollJump& jump);
    Routine Glide(int dataIndex, ScrollJump jump);

    Owner delegateOwner;
    ScrollerDelegate* delegate = nullptr;
    CellOffsets offsets;
    std::map<int, Ref<CellView>> shown;
    std::vector<Ref<CellView>> pool;
    /// Taken by the delegate during its present call; those that it does not return go back to the pool.
    std::vector<Ref<CellView>> lent;
    RoutineHandle jumping;
    bool isListUnread = false;
    /// The cells in view belong to the list as it was before a reload.
    bool areCellsStale = false;
    bool isFillRequested = false;
    bool isFilling = false;
};

} // namespace velmora
