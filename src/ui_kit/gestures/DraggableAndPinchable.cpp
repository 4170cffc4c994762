#include "ui_kit/gestures/DraggableAndPinchable.h"

namespace velmora {

REGISTER_COMPONENT(DraggableAndPinchable);

void DraggableAndPinchable::OnStarted() {
    const Vec2 size = node->Size();
    const Vec2 topLeft{0, 1};
    // A picture moved by the fingers, which keeps its own left and right.
    node->placesItself = true;
    node->SetPivot(topLeft);
    node->SetAnchors(topLeft, topLeft);
    node->SetSize(size);
    node->SetAnchoredPosition({});
}

void DraggableAndPinchable::OnFrame() {
    zoom.Track(minZoom, maxZoom);
    if (zoom.Approach(*node, zoomLerpSpeed)) MoveWithinLimits(node->AnchoredPosition());
}

void DraggableAndPinchable::OnDrag(const Pointer& pointer) {
    const Node& container = *node->Parent();
    const Vec2 way =
        container.ScreenToLocal(pointer.position) - container.ScreenToLocal(pointer.position - pointer.delta);
    MoveWithinLimits(node->AnchoredPosition() + way);
}

/// A small picture stays inside its container; a large one keeps it covered.
void DraggableAndPinchable::MoveWithinLimits(Vec2 position) {
    const Vec2 spare = node->Parent()->Size() - node->Size() * node->Scale();
    const auto limit = [](float value, float end) {
        return std::clamp(value, std::min(0.0f, end), std::max(0.0f, end));
    };
    node->SetAnchoredPosition({limit(position.x, spare.x), limit(position.y, -spare.y)});
}

} // namespace velmora
