#include "engine/ui/scroll/RecyclingScroller.h"

#include <ranges>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/templates/Templates.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {
namespace {

constexpr std::string_view kContentName = "cells";

} // namespace

REGISTER_COMPONENT(RecyclingScroller);

void RecyclingScroller::SetDelegate(Owner owner, ScrollerDelegate* value) {
    isListUnread |= value != Delegate();
    delegateOwner = owner;
    delegate = value;
    RequestFill();
}

int RecyclingScroller::NumberOfCells() {
    return Delegate() ? std::max(0, delegate->GetNumberOfCells(*this)) : 0;
}

CellView* RecyclingScroller::GetCellView(CellView* cellTemplate) {
    CellView& original = *Ref(cellTemplate);
    if (original.cellIdentifier.empty()) {
        const Handle handle = original.TrackingHandle();
        original.cellIdentifier = fmt::format("{}#{}.{}", original.node->name, handle.slot, handle.generation);
    }
    CellView* pooled = TakeFromPool(original.cellIdentifier);
    return Lend(pooled ? *pooled : *original.node->Clone(Content())->Get<CellView>());
}

CellView* RecyclingScroller::GetCellView(std::string_view templatePath) {
    if (CellView* pooled = TakeFromPool(templatePath)) return Lend(*pooled);
    Node* root = Templates::Create(templatePath, Content());
    if (!root) return nullptr;
    auto* cell = root->GetOrAdd<CellView>();
    cell->cellIdentifier = templatePath;
    return Lend(*cell);
}

void RecyclingScroller::ReloadData(float scrollPositionFactor) {
    jumping.Stop();
    ReadList();
    StopMovement();
    SetScrollPosition(Clamp01(scrollPositionFactor) * ScrollSize());
}

// The content keeps its place by the edge that it is pinned by, which moves only when the list got shorter than the
// view's reach; from the other edge, the position is set anew.
void RecyclingScroller::ReloadInPlace(ListEnd kept) {
    const float position = ScrollPosition();
    const float formerSize = ScrollSize();
    ReadList();
    if ((kept == ListEnd::End) != GrowsUpward()) {
        SetScrollPosition(kept == ListEnd::Start ? position : ScrollSize() - (formerSize - position));
    } else if (ScrollSize() < formerSize) {
        SetScrollPosition(ScrollPosition());
    }
}

void RecyclingScroller::RefreshActiveCellViews() {
    for (CellView* cell : ActiveCellViews()) cell->RefreshCellView();
}

void RecyclingScroller::ClearAll() {
    jumping.Stop();
    shown.clear();
    pool.clear();
    Content()->DestroyChildren();
    SetOffsets({});
    SetScrollPosition(0);
}

CellView* RecyclingScroller::GetCellViewAtDataIndex(int dataIndex) {
    Fill();
    const auto entry = shown.find(dataIndex);
    return entry == shown.end() ? nullptr : entry->second.Get();
}

std::vector<CellView*> RecyclingScroller::ActiveCellViews() {
    Fill();
    std::vector<CellView*> cells;
    for (const auto& [index, cell] : shown) {
        if (cell) cells.push_back(cell);
    }
    return cells;
}

IndexRange RecyclingScroller::VisibleRange() {
    Layout::Settle(*node);
    const float position = ScrollPosition();
    return offsets.Between(position, position + node->Size()[MainAxis()]);
}

// Content that grows upward is held by its lower edge, so it lies below that edge's place while the view is above the
// list's end.
float RecyclingScroller::ScrollPosition() {
    const Vec2 position = Content()->AnchoredPosition();
    if (MainAxis() == 1) return GrowsUpward() ? ScrollSize() + position.y : position.y;
    return MirrorsContent() ? position.x : -position.x;
}

void RecyclingScroller::SetScrollPosition(float position) {
    if (std::isnan(position)) return;
    position = std::clamp(position, 0.0f, ScrollSize());
    if (MainAxis() == 1) return MoveContent({0, GrowsUpward() ? position - ScrollSize() : position});
    MoveContent({MirrorsContent() ? position : -position, 0});
}

void RecyclingScroller::JumpToDataIndex(int dataIndex, const ScrollJump& jump) {
    if (isListUnread) ReadList();
    jumping.Stop();
    StopMovement();
    if (jump.seconds > 0 && node->IsActiveInTree()) {
        jumping = StartRoutine(Glide(dataIndex, jump));
        return;
    }
    SetScrollPosition(JumpTarget(dataIndex, jump));
    jump.onComplete();
}

void RecyclingScroller::OnBeginDrag(const Pointer& pointer) {
    jumping.Stop();
    ScrollView::OnBeginDrag(pointer);
}

void RecyclingScroller::OnCreate() {
    ScrollView::OnCreate();
    for (Node* child : node->Children()) {
        if (child->Get<CellView>()) child->SetActive(false);
    }
}

Node* RecyclingScroller::FindContent() {
    // A copy of a live scroller comes with the original's cells.
    for (Node* child : node->Children()) {
        if (child->name == kContentName) child->DestroyNow();
    }
    Node* cells = node->AddChild(std::string(kContentName));
    cells->SetAsFirstSibling();
    return cells;
}

bool RecyclingScroller::MirrorsContent() {
    return Direction() == ScrollDirection::Horizontal && node->IsInMirroredTree();
}

void RecyclingScroller::MoveContent(Vec2 anchoredPosition) {
    ScrollView::MoveContent(anchoredPosition);
    RequestFill();
}

void RecyclingScroller::ReadList() {
    const int count = NumberOfCells();
    if (count == 0) DropCells();
    std::vector<float> sizes(count);
    for (int index = 0; float& size : sizes) size = delegate->GetCellViewSize(*this, index++);
    SetOffsets(MainAxis() == 0 ? CellOffsets(sizes, spacing, padding.left, padding.right)
                               : CellOffsets(sizes, spacing, padding.top, padding.bottom));
}

void RecyclingScroller::SetOffsets(CellOffsets value) {
    offsets = std::move(value);
    isListUnread = false;
    areCellsStale = true;
    MainAxis() == 0 ? Content()->SetWidth(offsets.Length()) : Content()->SetHeight(offsets.Length());
    RequestFill();
}

void RecyclingScroller::RequestFill() {
    if (std::exchange(isFillRequested, true)) return;
    Layout::WhenDone({this, [this] {
                          isFillRequested = false;
                          Fill();
                      }});
}

void RecyclingScroller::Fill() {
    if (isFilling || !node->IsActiveInTree()) return;
    if (isListUnread) ReadList();
    isFilling = true;
    const IndexRange range = VisibleRange();
    Recycle(std::exchange(areCellsStale, false) ? IndexRange{} : range);
    // A reload from inside the delegate ends this round, and has asked for the next.
    for (int index = range.first; index < range.end && !areCellsStale && !IsExpired(); ++index) {
        if (!shown.contains(index)) Show(index);
    }
    isFilling = false;
}

void RecyclingScroller::Recycle(IndexRange kept) {
    std::vector<Ref<CellView>> leaving;
    std::erase_if(shown, [&](const auto& entry) {
        if (!kept.Contains(entry.first)) leaving.push_back(entry.second);
        return !kept.Contains(entry.first);
    });
    // The pool hands out from its end, so after a reload each record tends to get the cell that it had.
    for (const Ref<CellView>& cell : leaving | std::views::reverse) {
        if (cell) onCellRecycled(cell);
        if (cell) Shelve(*cell);
    }
}

// An emptied list keeps no cells for later. A list that is hidden as it is emptied, as the mailbox hides the
// categories that she has left, is not filled until it shows again, so its cells would keep their downloaded
// pictures, and the graphics driver its copies of them, beside those of the list that she opened.
void RecyclingScroller::DropCells() {
    Recycle({});
    for (const Ref<CellView>& cell : std::exchange(pool, {})) {
        if (cell) cell->node->Destroy();
    }
}

void RecyclingScroller::Show(int dataIndex) {
    // Records that were taken away without a reload have no cell to ask for.
    if (dataIndex >= NumberOfCells()) return;
    // The place is taken first, so that a delegate that fails is not asked again at every frame.
    shown[dataIndex] = nullptr;
    Ref<CellView> cell;
    Guarded("a list's cell", [&] { cell = delegate->GetCellView(*this, dataIndex, dataIndex); });
    for (CellView* unused : std::exchange(lent, {})) {
        if (unused && unused != cell) Shelve(*unused);
    }
    if (!cell || IsExpired() || cell->node->Parent() != Content()) return;

    cell->dataIndex = cell->cellIndex = dataIndex;
    shown[dataIndex] = cell;
    if (areCellsStale) return;
    Place(*cell);
    onCellShown(cell);
}

void RecyclingScroller::Place(const CellView& cell) {
    Node& item = *cell.node;
    const int along = MainAxis();
    const int across = 1 - along;
    if (item.AnchorMin()[across] != item.AnchorMax()[across]) {
        item.SetOffsets({padding.left, padding.bottom}, {-padding.right, -padding.top});
    }
    const float start = offsets.Start(cell.dataIndex);
    const float size = offsets.Size(cell.dataIndex);
    // A sideways list that runs from the right counts its cells from the content's right edge.
    item.placesItself = along == 0;
    item.Place(along, along == 0 && MirrorsContent() ? offsets.Length() - start - size : start, size);

    // Cells are siblings in the list's order, as they would be in a column.
    const auto next = shown.upper_bound(cell.dataIndex);
    item.SetAsLastSibling();
    if (next != shown.end() && next->second) item.SetSiblingIndex(next->second->node->SiblingIndex());
}

CellView* RecyclingScroller::TakeFromPool(std::string_view identifier) {
    std::erase_if(pool, [](const Ref<CellView>& cell) { return !cell; });
    const auto found = std::find_if(pool.rbegin(), pool.rend(),
                                    [&](const Ref<CellView>& cell) { return cell->cellIdentifier == identifier; });
    if (found == pool.rend()) return nullptr;
    CellView* cell = *found;
    pool.erase(std::next(found).base());
    return cell;
}

CellView* RecyclingScroller::Lend(CellView& cell) {
    lent.emplace_back(&cell);
    cell.active = true;
    cell.SetActive(true);
    return &cell;
}

void RecyclingScroller::Shelve(CellView& cell) {
    if (cell.node->Parent() == Content()) pool.emplace_back(&cell);
    cell.active = false;
    cell.SetActive(false);
}

float RecyclingScroller::JumpTarget(int dataIndex, const ScrollJump& jump) {
    if (offsets.Count() == 0) return 0;
    const int index = std::clamp(dataIndex, 0, offsets.Count() - 1);
    const float gap = jump.useSpacing ? spacing : 0;
    const float cellPoint = offsets.Start(index) - gap + (offsets.Size(index) + 2 * gap) * jump.cellOffset;
    const float furthest = ScrollSize();
    return std::clamp(cellPoint - node->Size()[MainAxis()] * jump.scrollerOffset, 0.0f, furthest);
}

Routine RecyclingScroller::Glide(int dataIndex, ScrollJump jump) {
    const float from = ScrollPosition();
    for (float time = 0; time < jump.seconds; time += Time::Delta()) {
        SetScrollPosition(Lerp(from, JumpTarget(dataIndex, jump), Ease(jump.easing, time / jump.seconds)));
        co_await NextFrame();
    }
    SetScrollPosition(JumpTarget(dataIndex, jump));
    jumping = {};
    jump.onComplete();
}

} // namespace velmora
