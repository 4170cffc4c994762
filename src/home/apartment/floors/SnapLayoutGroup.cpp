#include "home/apartment/floors/SnapLayoutGroup.h"

#include <algorithm>

#include "engine/animation/Motion.h"
#include "engine/time/Time.h"

namespace velmora {

namespace {

constexpr float kNearEnough = 0.1f;

} // namespace

REGISTER_COMPONENT(SnapLayoutGroup);

void SnapLayoutGroup::OnFrame() {
    const int count = node->ChildCount();
    if (count == 0) return;
    const int wanted = keepsNeighbours ? std::max(1, std::min(targetIndex, count - 2)) : targetIndex;
    // The wanted child comes to where the first one starts; a mirrored row counts its shift from the other side.
    const float shown = -node->Child(std::min(wanted, count - 1))->LocalPosition().x;
    const float target = node->IsMirrored() ? -shown : shown;
    const Vec2 position = node->AnchoredPosition();
    if (std::abs(target - position.x) < kNearEnough) return;
    node->SetAnchoredPosition({SmoothDamp(position.x, target, velocity, time, Time::Delta()), position.y});
}

} // namespace velmora
