#include "ui_kit/indicators/ScrollArrows.h"

#include "engine/ui/scroll/ScrollView.h"

namespace velmora {
namespace {

/// In canvas units: an elastic view takes long over the last of its way.
constexpr float kNearEnough = 1;

void ShowArrows(float position, float range, Node* towardOne, Node* towardZero) {
    if (towardOne) towardOne->SetActive((1 - position) * range > kNearEnough);
    if (towardZero) towardZero->SetActive(position * range > kNearEnough);
}

} // namespace

REGISTER_COMPONENT(ScrollArrows);

void ScrollArrows::OnFixedStep() {
    ScrollView& view = *Ref(node->Get<ScrollView>());
    const Vec2 position = view.NormalizedPosition();
    const Vec2 range = view.ScrollableSize();
    if (view.ScrollsHorizontally()) ShowArrows(position.x, range.x, horizontalStartImage, horizontalFinishImage);
    if (view.ScrollsVertically()) ShowArrows(position.y, range.y, veticalStartImage, verticalFinishImage);
}

} // namespace velmora
