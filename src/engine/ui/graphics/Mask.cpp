/*
 * Works out the clip that remains of an outer one inside a node's rectangle, which can be rounded,
 * softened or cut by a sprite. The setters and switching it on or off just mark the node restyled;
 * Narrow reads the properties and the node's transform afresh and leaves the mask unchanged.
 */
#include "engine/ui/graphics/Mask.h"

namespace velmora {

REGISTER_COMPONENT(Mask);

void Mask::SetRadius(const CornerRadii& value) {
    if (std::exchange(radius, value) != value) Restyle();
}

void Mask::SetSoftness(const Insets& value) {
    if (std::exchange(softness, value) != value) Restyle();
}

void Mask::SetSprite(SpritePtr value) {
    if (std::exchange(sprite, value) != value) Restyle();
}

Clip Mask::Narrow(const Clip& outer) const {
    const Rect rect = node->LocalRect();
    const Transform& toCanvas = node->ToCanvas();
    Clip clip = outer;
    Rect bounds = toCanvas.Bounds(rect);

    const bool isTurned = toCanvas.xAxis.y != 0 || toCanvas.yAxis.x != 0;
    if (isTurned || radius != CornerRadii{} || softness != Insets{}) {
        // Its shape is mirrored with the screen, as a box's is.
        const bool isMirrored = node->IsInMirroredTree();
        const CornerRadii radius = isMirrored ? this->radius.Mirrored() : this->radius;
        const Insets softness =
            isMirrored ? Insets{this->softness.top, this->softness.left, this->softness.bottom, this->softness.right}
                       : this->softness;
        // Room for the shape's smoothed edge.
        bounds = bounds.Inset({-1, -1, -1, -1});
        // Two shapes are kept: this one and the nearest outer one. A shape further out still
        // counts through the bounds.
        clip.outline.outer = outer.outline.inner;
        clip.outline.inner = {(toCanvas * Transform{.origin = rect.Center()}).Inverse(),
                              rect.Size() / 2,
                              radius.Within(rect.Size()),
                              {softness.left, softness.bottom, softness.right, softness.top}};
    }
    // An empty rectangle gets empty bounds here, since the room for the smoothed edge would turn 0
    // by 0 into 2 by 2.
    clip.outline.bounds = rect.IsEmpty() ? Rect{} : outer.outline.bounds.Intersection(bounds);
    if (sprite) {
        // Maps the unit square onto the rectangle; the inverse then takes a canvas point to its
        // place in the sprite.
        const Transform fromSprite{{rect.Width(), 0}, {0, rect.Height()}, rect.min};
        clip.stencil = {sprite.get(), (toCanvas * fromSprite).Inverse()};
    }
    return clip;
}

void Mask::OnAttach() {
    node->mask = this;
}

void Mask::OnDetach() {
    // Another mask may have taken the slot since, and must keep it.
    if (node->mask == this) node->mask = nullptr;
}

} // namespace velmora
