/*
 * Carries a scroll view's content along until one child rests on the view's pivot. A drag's end, a
 * wheel notch, a direct selection and enabling all go through StartSnapping, which replaces the
 * running Snap routine. Snap waits for the scrolling to die down, picks a target if asked to, and
 * then moves the content in fixed time steps. `index` is the one record of the target, so stepping
 * to a neighbour counts from it.
 */
#include "ui_kit/gestures/CellSnapper.h"

#include <algorithm>

#include "engine/ui/layout/Layout.h"

namespace velmora {

REGISTER_COMPONENT(CellSnapper);

void CellSnapper::StartSnapping(bool autoUpdateSnapTarget) {
    isChosen = !autoUpdateSnapTarget;
    snapCoroutine.Stop();
    snapCoroutine = StartRoutine(Snap(autoUpdateSnapTarget));
}

void CellSnapper::DirectlySelectChildByIndex(int childIndex) {
    index = childIndex;
    StartSnapping(false);
}

void CellSnapper::Select(const Node* child) {
    if (child) DirectlySelectChildByIndex(child->SiblingIndex());
}

void CellSnapper::OnBeginDrag(const Pointer&) {
    onDragBegin();
    snapCoroutine.Stop();
}

void CellSnapper::OnEndDrag(const Pointer& pointer) {
    lastDragDelta = pointer.delta;
    StartSnapping(true);
}

bool CellSnapper::OnWheel(Vec2 notches) {
    if (!View().IsLive()) return false;
    // With a vertical notch alone, −1 gives 0 > −1 and steps forward, while +1 steps back. At
    // either end there is no neighbour, and the current target is snapped to again.
    const Node* neighbour = Neighbour(notches.x > notches.y ? 1 : -1);
    Select(neighbour ? neighbour : SnapTarget());
    return true;
}

Node* CellSnapper::ChildAt(int childIndex) const {
    const Node* content = View().Content();
    return content && childIndex >= 0 && childIndex < content->ChildCount() ? content->Child(childIndex) : nullptr;
}

std::vector<Node*> CellSnapper::ShownChildren() const {
    std::vector<Node*> children = View().Content() ? View().Content()->Children() : std::vector<Node*>{};
    std::erase_if(children, [](const Node* child) { return !child->IsActive(); });
    return children;
}

Node* CellSnapper::Neighbour(int step) const {
    int at = index + step;
    while (ChildAt(at) && !ChildAt(at)->IsActive()) at += step;
    return ChildAt(at);
}

float CellSnapper::OffsetOf(const Node& child) const {
    return child.Parent()->ToParent().Apply(child.LocalPosition())[AxisIndex()];
}

/// The view has no ends, so a fling that has carried every child past the pivot is not waited for.
bool CellSnapper::IsCoasting() const {
    if (!View().inertia || View().Velocity().Length() <= minVelocityBeforeSnapping) return false;
    const float speed = View().Velocity()[AxisIndex()];
    // Opposite signs mean that a child is still approaching: at −120 with speed 400 it nears the
    // pivot, at 50 it only moves away.
    return std::ranges::any_of(ShownChildren(), [&](const Node* child) { return OffsetOf(*child) * speed < 0; });
}

Routine CellSnapper::Snap(bool autoUpdateSnapTarget) {
    co_await EndOfFrame();
    // The choice of the nearest child takes the minimum of the shown ones, which an empty range
    // does not have.
    co_await Until([this] { return !IsCoasting() && !ShownChildren().empty(); });
    View().StopMovement();
    Layout::Settle(*View().Content());
    if (autoUpdateSnapTarget || !SnapTarget()) UpdateSnapTarget();

    const float from = OffsetOf(*SnapTarget());
    for (float time = 0; time < snapDuration; time += Time::kFixedStep) {
        PlaceTarget(Lerp(from, 0.0f, Clamp01(snapCurve.Evaluate(time / snapDuration))));
        onSnapping(time, snapDuration);
        co_await EndOfFrame();
    }
    // The loop ends before the curve's last point, so the exact rest is set here, also when the
    // duration is zero.
    PlaceTarget(0);
    onSnapFinish();
}

void CellSnapper::UpdateSnapTarget() {
    const auto distance = [this](const Node* child) { return std::abs(OffsetOf(*child)); };
    const Node* nearest = std::ranges::min(ShownChildren(), {}, distance);
    // Must come before Neighbour, which steps from `index`.
    SetSnapTarget(*nearest);

    // Taken and cleared, so that one drag sways one choice and a later snap without a drag goes to
    // the nearest.
    const Vec2 drag = std::exchange(lastDragDelta, {});
    const float onward = AxisIndex() == 0 ? -drag.x : drag.y;
    // A mirrored row has its next cell on the left.
    const bool runsLeft = AxisIndex() == 0 && node->IsInMirroredTree();
    const Node* candidate = onward == 0 ? nullptr : Neighbour((onward > 0) != runsLeft ? 1 : -1);
    // With cells 100 apart and the nearest 25 past the pivot, the next is 75 away, under 0.8 ×
    // 100, and wins. At 85 away the nearest stays.
    if (candidate && distance(candidate) < snapThreshold * std::abs(OffsetOf(*candidate) - OffsetOf(*nearest))) {
        SetSnapTarget(*candidate);
    }
}

void CellSnapper::PlaceTarget(float offset) {
    const Node* target = SnapTarget();
    if (!target) return;
    Vec2 position = target->Parent()->AnchoredPosition();
    position[AxisIndex()] += offset - OffsetOf(*target);
    target->Parent()->SetAnchoredPosition(position);
}

} // namespace velmora
