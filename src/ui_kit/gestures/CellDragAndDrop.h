#pragma once

#include "core/views/ViewUtilities.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// Lets the player reorder the cells of its node's vertical scroll view by holding one and dragging it.
class CellDragAndDrop : public Component, public DragHandler {
public:
    /// Lifts a cell, as holding it does.
    void TakeDraggable(Node* cell);

    /// A copy of the pattern as a cell, by default the last.
    template <class T>
    T* Add(const Ref<T>& pattern, int siblingIndex = INT32_MAX) {
        T* cell = Utilities::AddChild(View().Content(), pattern);
        cell->node->SetSiblingIndex(siblingIndex);
        MakeHoldable(cell->node);
        return cell;
    }
    void RemoveAt(int indexChild);

    /// Where the lifted cell would land.
    int Index() const { return index; }

    Signal<> onIndexChange;
    /// The lifted cell lets the pointer reach what lies under it.
    PROPERTY(bool, dropZonesRaycast, true);
    /// The lifted cell moves, but neither reorders nor scrolls the list.
    PROPERTY(bool, lockIndexing, false);

private:
    void OnCreate() override;
    void OnDisable() override { Drop(); }
    void OnFrame() override;
    bool WantsDrag(const Pointer& pointer) override { return dragTarget || View().WantsDrag(pointer); }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { Drop(); }

    ScrollView& View() const { return *Ref(node->Get<ScrollView>()); }
    void MakeHoldable(Ref<Node> cell);
    void ScrollAtEdges();
    void PassNeighbours();
    void Drop();

    Ref<Node> dragTarget;
    Ref<Node> placeholder;
    int index = 0;
    float currentScrollPosition = 0;
};

} // namespace velmora
