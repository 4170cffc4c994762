#include "engine/ui/layout/AspectFitter.h"

namespace velmora {

REGISTER_COMPONENT(AspectFitter);

float AspectFitter::DerivedLength(Axis axis) const {
    if (!HasRatio()) return -1;
    if (axis == Axis::Vertical) return aspectMode == AspectMode::WidthControlsHeight ? node->Width() / aspectRatio : -1;
    return aspectMode == AspectMode::HeightControlsWidth ? node->Height() * aspectRatio : -1;
}

bool AspectFitter::Fit(Axis axis) {
    if (aspectMode == AspectMode::WidthControlsHeight || aspectMode == AspectMode::HeightControlsWidth) {
        const float length = DerivedLength(axis);
        if (length >= 0) node->FitLength(Index(axis), length);
        return length >= 0;
    }
    if (!HasRatio() || !node->Parent()) return false;

    const Vec2 room = node->Parent()->Size();
    const auto [inside, around] = std::minmax({room.x, room.y * aspectRatio});
    const float width = aspectMode == AspectMode::FitInParent ? inside : around;
    // Stretched anchors are how it hears that the parent's size has changed.
    node->SetAnchors({0, 0}, {1, 1});
    node->FitLength(Index(axis), axis == Axis::Horizontal ? width : width / aspectRatio);
    return true;
}

void AspectFitter::OnRectResized() {
    // A group settles widths first, and has to go back to them.
    if (aspectMode == AspectMode::HeightControlsWidth) Invalidate();
}

} // namespace velmora
