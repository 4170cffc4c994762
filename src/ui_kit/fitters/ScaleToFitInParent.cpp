#include "ui_kit/fitters/ScaleToFitInParent.h"

namespace velmora {

REGISTER_COMPONENT(ScaleToFitInParent);

void ScaleToFitInParent::Resize() {
    StopAllRoutines();
    StartRoutine(Fit());
}

Vec2 ScaleToFitInParent::CalculateScale(BasedOn mode) const {
    const Vec2 room = Ref(node->Parent())->Size();
    const float byWidth = room.x / node->Width();
    const float byHeight = room.y / node->Height();
    if (mode == BasedOn::WidthAndHeight) return {byWidth, byHeight};
    // Enveloping zooms in on what is wider than it is high, such as a room; what is upright keeps to the width.
    const bool isByHeight =
        mode == BasedOn::Height || (mode == BasedOn::EnvelopeParent && node->Height() < node->Width());
    return isByHeight ? Vec2{byHeight, byHeight} : Vec2{byWidth, byWidth};
}

Routine ScaleToFitInParent::Fit() {
    co_await EndOfFrame();
    if (resetTransform) {
        node->SetLocalPosition({});
        node->SetRotation(0);
        node->SetScale(1);
    }
    co_await Until([this] { return std::isfinite(CalculateScale().Length()); });
    node->SetScale(CalculateScale());
}

} // namespace velmora
