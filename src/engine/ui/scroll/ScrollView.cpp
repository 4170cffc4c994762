/*
 * Moves a content node under a view by drag, wheel, scroll bar or code, and tells listeners once a
 * frame what has changed. A drag moves the content at once and sums that movement, which
 * `TrackFinger` turns into speed. `OnLateFrame` then settles the layout, lets the content coast
 * when no finger holds it, and ends with `AnnounceChange`, which compares the geometry with what
 * was last announced. The limits come from `Physics`, reckoned per axis from the settled layout.
 */
#include "engine/ui/scroll/ScrollView.h"

#include "engine/input/Bubbling.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {
namespace {

constexpr float kUnitsPerNotch = 96;
/// How quickly, per second, the speed of a fling follows that of the finger.
constexpr float kVelocityResponse = 30;
/// Content that exceeds the view by less than this fits.
constexpr float kFitTolerance = 0.01f;

// Multiplies the parents' transforms on the way up, so `space` must be an ancestor of `node`;
// otherwise the result is in the space of the root.
Rect BoundsIn(const Node& space, const Node& node) {
    Transform transform;
    for (const Node* at = &node; at && at != &space; at = at->Parent()) transform = at->ToParent() * transform;
    return transform.Bounds(node.LocalRect());
}

} // namespace

REGISTER_COMPONENT(ScrollView);

Node* ScrollView::Content() {
    if (!content) SetContent(FindContent());
    return content;
}

// The content is stored before it is pinned, since `PinContent` may ask `MirrorsContent`, which
// calls `Content()`; that would otherwise find it null and start over.
void ScrollView::SetContent(Node* value) {
    content = value;
    if (content) PinContent();
}

void ScrollView::SetGrowsUpward(bool value) {
    if (std::exchange(growsUpward, value) != value && content) PinContent();
}

void ScrollView::SetVelocity(Vec2 value) {
    if (std::isfinite(value.x) && std::isfinite(value.y)) velocity = value;
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

Vec2 ScrollView::ScrollableSize() {
    const ScrollPhysics x = Physics(0);
    const ScrollPhysics y = Physics(1);
    return {x.highest - x.lowest, y.highest - y.lowest};
}

void ScrollView::Reveal(const Node& target, const Insets& margins) {
    if (!Content() || !target.IsWithin(content)) return;
    Layout::Settle(*content);
    const Rect bounds = BoundsIn(*node, target);
    const Rect view = node->LocalRect().Inset(margins);
    Vec2 distance;
    for (const int axis : {0, 1}) {
        // Any shift between these two shows all of the target or, of one that is too large, fills the view with it.
        const auto [least, most] = std::minmax({view.min[axis] - bounds.min[axis], view.max[axis] - bounds.max[axis]});
        // A view from 0 to 100 and a target from 120 to 150 give -120 and -50, so the content
        // moves by -50.
        distance[axis] = std::clamp(0.0f, least, most);
    }
    Shift(distance);
}

// Takes the drag when it can scroll along the finger's stronger axis. Otherwise it takes it only
// if no receiver above does, so a sideways strip can leave a vertical drag to the list around it.
bool ScrollView::WantsDrag(const Pointer& pointer) {
    const Vec2 way = node->ScreenToLocal(pointer.position) - node->ScreenToLocal(pointer.pressPosition);
    const int axis = std::abs(way.x) > std::abs(way.y) ? 0 : 1;
    if (Scrolls(axis) && (ScrollableSize()[axis] > 0 || movement == ScrollMovement::Free)) return true;
    return !FindDragReceivers(node->Parent(), pointer).Target();
}

void ScrollView::OnBeginDrag(const Pointer&) {
    isDragging = IsLive() && Content();
    draggedThisFrame = {};
    StopMovement();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!isDragging || !content) return;
    const Vec2 way = node->ScreenToLocal(pointer.position) - node->ScreenToLocal(pointer.position - pointer.delta);
    const Vec2 from = content->AnchoredPosition();
    Vec2 to = from;
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        const ScrollPhysics physics = Physics(axis);
        // The stretch is undone before the finger's step is added and applied again afterwards;
        // adding to the stretched position would damp the same pull anew at each event.
        to[axis] = physics.Dragged(physics.Undragged(from[axis]) + way[axis]);
    }
    draggedThisFrame += to - from;
    MoveContent(to);
}

void ScrollView::OnEndDrag(const Pointer&) {
    // Movement since the last frame is counted now, because `OnLateFrame` no longer tracks the
    // finger once the drag has ended.
    if (std::exchange(isDragging, false) && draggedThisFrame != Vec2{}) TrackFinger();
}

bool ScrollView::OnWheel(Vec2 notches) {
    // An ordinary wheel also moves a strip that only goes sideways.
    if (direction == ScrollDirection::Horizontal && notches.x == 0) notches = {-notches.y, 0};
    // The room is the whole range, not what is left of it, so a view at its end still takes the
    // wheel. Without content it is 0, and `Shift` is not reached.
    const Vec2 room = ScrollableSize();
    const auto canMove = [&](int axis) { return Scrolls(axis) && notches[axis] != 0 && room[axis] > 0; };
    if (!canMove(0) && !canMove(1)) return false;
    Shift(notches * -kUnitsPerNotch);
    Moved()();
    return true;
}

void ScrollView::OnCreate() {
    if (clips) node->GetOrAdd<Mask>();
    Content();
    if (!scrollBar) return;
    scrollBar->node->SetDrawsOnTop(true);
    scrollBar->SetDirection(MainAxis() == 0 ? TrackDirection::LeftToRight : TrackDirection::BottomToTop);
    scrollBar->onValueChanged.ConnectBuiltIn(this, [this](float value) { SetNormalized(MainAxis(), value); });
}

void ScrollView::OnDisable() {
    isDragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!Content()) return;
    if (isPinnedSideways && isPinnedRight != MirrorsContent()) PinSideways(!isPinnedRight);
    Layout::Settle(*content);
    isDragging ? TrackFinger() : Coast();
    AnnounceChange();
}

Node* ScrollView::FindContent() {
    for (const auto& child : node->OwnedChildren()) {
        if (!child->Get<ScrollBar>()) return child.get();
    }
    return nullptr;
}

void ScrollView::MoveContent(Vec2 anchoredPosition) {
    content->SetAnchoredPosition(anchoredPosition);
}

ScrollPhysics ScrollView::Physics(int axis) {
    ScrollPhysics physics{
        .movement = movement, .inertia = inertia, .deceleration = decelerationRate, .elasticity = elasticity};
    if (!Content()) return physics;
    Layout::Settle(*content);

    // Reckoned from the anchor and not from where the content is, so that the ends do not waver with rounding.
    Transform shape = content->ToParent();
    shape.origin = {};
    const Rect bounds = shape.Bounds(content->LocalRect());
    const float pivot = content->Pivot()[axis];
    physics.viewSize = node->Size()[axis];
    const float anchor = Lerp(content->AnchorMin()[axis], content->AnchorMax()[axis], pivot) * physics.viewSize;
    const float excess = bounds.Size()[axis] - physics.viewSize;
    // A list of 1000 pinned to the top of a 400 view has bounds from -1000 to 0 and its anchor at
    // 400, so it moves between 0 and 600. One of 300 gets 0 for both ends: the pivot term keeps it
    // at the top.
    physics.highest = -anchor - bounds.min[axis] - std::min(excess, 0.0f) * pivot;
    physics.lowest = physics.highest - (excess > kFitTolerance ? excess : 0);
    return physics;
}

bool ScrollView::Scrolls(int axis) const {
    return direction == ScrollDirection::Both || (direction != ScrollDirection::None && axis == MainAxis());
}

/// Content that its template left unplaced starts at the top or the left, and is as long as it needs to be.
bool ScrollView::MirrorsContent() {
    if (direction != ScrollDirection::Horizontal || !node->IsInMirroredTree() || !Content()) return false;
    const LayoutGroup* group = content->layout.group;
    return group && group->IsEnabled() && group->IsMirrored();
}

void ScrollView::PinContent() {
    Vec2 min = content->AnchorMin();
    Vec2 max = content->AnchorMax();
    Vec2 pivot = content->Pivot();
    // It is pinned to the side that its rows start from, so its anchors are not turned again.
    content->placesItself = true;
    isPinnedSideways = false;
    for (const int axis : {0, 1}) {
        // Stretched or centred anchors count as unplaced, though a view that scrolls both ways
        // keeps centred ones. An axis that does not scroll is left alone.
        const bool isCentred = min[axis] == 0.5f && direction != ScrollDirection::Both;
        if (!Scrolls(axis) || (min[axis] == max[axis] && !isCentred)) continue;
        content->layout.hugsContent[axis] = content->layout.ownSize[axis] < 0;
        const bool fromBottom = axis == 1 && growsUpward;
        min[axis] = max[axis] = pivot[axis] = fromBottom ? 0.0f : static_cast<float>(axis);
        isPinnedSideways = isPinnedSideways || axis == 0;
    }
    content->SetPivot(pivot);
    content->SetAnchors(min, max);
    isPinnedRight = false;
    if (isPinnedSideways && MirrorsContent()) PinSideways(true);
    InvalidateLayout(*content);
}

void ScrollView::PinSideways(bool fromRight) {
    const float side = fromRight ? 1 : 0;
    content->SetPivot({side, content->Pivot().y});
    content->SetAnchors({side, content->AnchorMin().y}, {side, content->AnchorMax().y});
    // A position measured from the other edge no longer fits, so the content returns to its start
    // and its sideways speed is dropped.
    content->SetAnchoredPosition({0, content->AnchoredPosition().y});
    isPinnedRight = fromRight;
    velocity.x = 0;
}

// A range of a single point gives 0, as it would divide by zero. While the content is stretched
// past an end, the result lies outside 0 to 1.
float ScrollView::Normalized(int axis) {
    const ScrollPhysics physics = Physics(axis);
    if (physics.highest == physics.lowest) return 0;
    return (physics.highest - content->AnchoredPosition()[axis]) / (physics.highest - physics.lowest);
}

void ScrollView::SetNormalized(int axis, float value) {
    if (std::isnan(value) || !Content()) return;
    const ScrollPhysics physics = Physics(axis);
    Vec2 position = content->AnchoredPosition();
    position[axis] = Lerp(physics.highest, physics.lowest, Clamp01(value));
    velocity[axis] = 0;
    MoveContent(position);
}

/// Moves the content at once, within its range. Content that has shrunk while the view was disabled, and left it past
/// its end, comes back to that end even when it moves no further.
void ScrollView::Shift(Vec2 distance) {
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] += distance[axis];
        position[axis] -= Physics(axis).Overshoot(position[axis]);
    }
    StopMovement();
    MoveContent(position);
}

void ScrollView::Coast() {
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        ScrollMotion motion{position[axis], 0};
        if (Scrolls(axis)) motion = Physics(axis).Coast({position[axis], velocity[axis]}, Time::Delta());
        position[axis] = motion.position;
        velocity[axis] = motion.velocity;
    }
    if (position != content->AnchoredPosition()) MoveContent(position);
}

void ScrollView::TrackFinger() {
    const float seconds = Time::Delta();
    // With no time passed, the movement stays summed for the next frame.
    if (seconds <= 0) return;
    const Vec2 fingerSpeed = std::exchange(draggedThisFrame, {}) / seconds;
    // At 1/60 s about 61% of the old speed stays and 39% comes from the finger, so the speed dies
    // away under a finger that rests before letting go.
    velocity = inertia ? Lerp(fingerSpeed, velocity, std::exp(-kVelocityResponse * seconds)) : Vec2{};
}

Signal<>& ScrollView::Moved() {
    static Signal<> moved;
    return moved;
}

void ScrollView::AnnounceChange() {
    const Geometry now{BoundsIn(*node, *content), node->LocalRect()};
    // Stored before any listener runs, so content that a listener moves is announced at the next
    // call. The first call finds no value here and therefore announces.
    if (std::exchange(announced, now) == now) return;
    const Vec2 position = NormalizedPosition();
    if (const float length = now.content.Size()[MainAxis()]; scrollBar) {
        scrollBar->SetHandleSize(length > 0 ? now.view.Size()[MainAxis()] / length : 1);
        // Notifying would lead back to `SetNormalized`, which sets the speed to 0 and would stop a
        // fling.
        scrollBar->SetValueWithoutNotify(position[MainAxis()]);
        scrollBar->SetActive(ScrollableSize()[MainAxis()] > 0);
    }
    if (isDragging || velocity != Vec2{}) Moved()();
    OnScrolled();
    onValueChanged(position);
}

void ScrollIntoView(const Node& target) {
    // From the inside out, so that each outer view measures the target where the inner ones have
    // just put it.
    for (const Node* above = target.Parent(); above; above = above->Parent()) {
        if (auto* view = above->Get<ScrollView>(); view && view->IsLive()) view->Reveal(target);
    }
}

} // namespace velmora
