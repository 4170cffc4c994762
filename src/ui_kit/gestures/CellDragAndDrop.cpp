/*
 * Holding a cell lifts it out of the layout and leaves a placeholder in its gap. Each frame the
 * cell follows the pointer, the list scrolls if the cell is beyond an edge, and the placeholder
 * changes places with a neighbour that the cell has passed. Drop, reached by release, end of drag,
 * removal or disabling, puts the cell where the placeholder was. All of them share dragTarget,
 * which is empty when nothing is lifted, and index.
 */
#include "ui_kit/gestures/CellDragAndDrop.h"

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui_kit/gestures/HoldButton.h"

namespace velmora {
namespace {

/// Of the list's whole range, in each frame that the lifted cell is beyond an edge.
constexpr float kEdgeScrollStep = 0.001f;

} // namespace

REGISTER_COMPONENT(CellDragAndDrop);

void CellDragAndDrop::OnCreate() {
    for (Node* cell : View().Content()->Children()) MakeHoldable(cell);
}

void CellDragAndDrop::MakeHoldable(Ref<Node> cell) {
    auto* hold = cell->GetOrAdd<HoldButton>();
    hold->onHold.Connect(this, [this, cell] { TakeDraggable(cell); });
    // A finger that never moved ends no drag.
    hold->onRelease.Connect(this, [this, cell](const Pointer& pointer) {
        // The check on the cell keeps the release of another one from dropping the lifted cell.
        if (!pointer.isDragging && cell == dragTarget) Drop();
    });
}

void CellDragAndDrop::RemoveAt(int indexChild) {
    // Dropping first removes the placeholder and puts the lifted cell back in order, so that
    // indexChild counts cells alone.
    Drop();
    View().Content()->Child(indexChild)->DestroyNow();
}

void CellDragAndDrop::TakeDraggable(Node* cell) {
    // Only one cell is lifted at a time; a second hold is ignored.
    if (dragTarget) return;
    dragTarget = cell;
    index = cell->SiblingIndex();
    currentScrollPosition = View().VerticalNormalizedPosition();

    placeholder = View().Content()->AddChild("placeholder");
    placeholder->SetSize(cell->Size());
    // Out of the layout the cell can follow the pointer, while the placeholder of the same size
    // keeps the gap open.
    cell->GetOrAdd<LayoutElement>()->SetIgnoreLayout(true);
    cell->SetAsLastSibling();
    placeholder->SetSiblingIndex(index);
}

void CellDragAndDrop::OnBeginDrag(const Pointer&) {
    if (dragTarget && dropZonesRaycast) dragTarget->GetOrAdd<Group>()->SetCatchesTaps(false);
}

void CellDragAndDrop::OnFrame() {
    if (!dragTarget) return;
    if (!lockIndexing) ScrollAtEdges();
    // Written every frame, so that other changes to the scroll position do not last while a cell
    // is lifted.
    View().SetVerticalNormalizedPosition(currentScrollPosition);
    dragTarget->SetCanvasPosition(Screen::ScreenToCanvas(Input::PointerPosition()));
    if (!lockIndexing) PassNeighbours();
}

void CellDragAndDrop::ScrollAtEdges() {
    const float y = node->CanvasToLocal(dragTarget->CanvasPosition()).y;
    // At 0.001 a frame, the whole range takes 1000 frames.
    if (y > node->LocalRect().max.y) currentScrollPosition += kEdgeScrollStep;
    if (y < node->LocalRect().min.y) currentScrollPosition -= kEdgeScrollStep;
    currentScrollPosition = Clamp01(currentScrollPosition);
}

void CellDragAndDrop::PassNeighbours() {
    const Node& content = *View().Content();
    const auto above = [&](int at) { return dragTarget->LocalPosition().y - content.Child(at)->LocalPosition().y; };
    // The lifted cell is itself the last child.
    const int lastPlace = content.ChildCount() - 2;
    // With 5 cells there are 6 children during a lift, so the last place is 4. The cell moves one
    // place per frame: at index 2, once higher than child 1, it takes index 1. A fast drag past
    // three cells catches up in three frames.
    const int shift = index > 0 && above(index - 1) > 0 ? -1 : index < lastPlace && above(index + 1) < 0 ? 1 : 0;
    if (shift == 0) return;
    index += shift;
    placeholder->SetSiblingIndex(index);
    onIndexChange();
}

void CellDragAndDrop::Drop() {
    // Must go before the cell gets its index, or it would still take up a place among the
    // children.
    if (placeholder) placeholder->DestroyNow();
    // Emptied at once, so that a further Drop, such as on disabling, returns early.
    Node* cell = std::exchange(dragTarget, nullptr);
    if (!cell) return;
    cell->SetSiblingIndex(index);
    cell->GetOrAdd<LayoutElement>()->SetIgnoreLayout(false);
    if (dropZonesRaycast && cell->group) cell->group->SetCatchesTaps(true);
    View().SetVerticalNormalizedPosition(currentScrollPosition);
}

} // namespace velmora
