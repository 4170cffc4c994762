/*
 * Each frame either pulses the arrow between two looks or, once the content has moved from its
 * remembered position, fades it out and then destroys or hides the node. One timer, `currentTime`,
 * serves both phases and restarts at the switch. A tap glides the content by a page, which counts
 * as a scroll too and so starts the fade.
 */
#include "ui_kit/indicators/ScrollContentNotification.h"

#include "engine/animation/Motion.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"

namespace velmora {
namespace {

/// Less is the layout's rounding, not the player's scroll; along one axis too.
constexpr float kLeastScroll = 1e-5f;
/// A page is this share of the view, so that a little of what she saw stays in sight.
constexpr float kPageOfView = 0.8f;
constexpr float kGlideSmoothTime = 0.12f;
constexpr float kGlideCloseEnough = 0.002f;

void SetPosition(ScrollView& view, int axis, float position) {
    axis == 0 ? view.SetHorizontalNormalizedPosition(position) : view.SetVerticalNormalizedPosition(position);
}

} // namespace

REGISTER_COMPONENT(ScrollContentNotification);

// Goes back to pulsing; the next frame's content position becomes the new reference. The node's
// active state is left alone.
void ScrollContentNotification::ResetArrow() {
    currentTime = 0;
    fromStartToEnd = true;
    contentPosition.reset();
    fadingFrom.reset();
}

void ScrollContentNotification::OnCreate() {
    if (Button* button = node->Get<Button>()) button->onClick.Connect(this, &ScrollContentNotification::ScrollOn);
}

void ScrollContentNotification::ScrollOn() {
    ScrollView& view = Content();
    const int axis = view.ScrollsHorizontally() ? 0 : 1;
    const float room = view.ScrollableSize()[axis];
    // Without room to scroll, the division below would fail. A tap during a glide is ignored.
    if (room <= 0 || glide.IsRunning()) return;
    // Which way is "on" follows from where the arrow stands beside the view, so a mirrored screen needs nothing.
    const Rect seen = view.node->CanvasBounds();
    const float side = node->CanvasBounds().Center()[axis] - seen.Center()[axis];
    // The content goes the other way, and its normalized position grows as it goes left or down.
    const float way = side >= 0 ? 1.f : -1.f;
    // A view 500 long with 1000 of room moves by 0.8 * 500 / 1000 = 0.4, so 0.3 goes to 0.7, and
    // 0.8 is clamped to 1.
    const float page = kPageOfView * view.node->Size()[axis] / room;
    glide = StartRoutine(GlideTo(axis, Clamp01(view.NormalizedPosition()[axis] + way * page)));
}

Routine ScrollContentNotification::GlideTo(int axis, float target) {
    ScrollView& view = Content();
    view.StopMovement();
    float position = view.NormalizedPosition()[axis];
    float velocity = 0;
    // A drag ends the glide where it is, so the player's hand wins and the final snap is skipped.
    while (std::abs(target - position) > kGlideCloseEnough && !view.IsDragging()) {
        position = SmoothDamp(position, target, velocity, kGlideSmoothTime, Time::Delta());
        SetPosition(view, axis, position);
        co_await NextFrame();
    }
    if (!view.IsDragging()) SetPosition(view, axis, target);
}

void ScrollContentNotification::OnDisable() {
    // A hint that only hides counts as finished once it is turned off, even in the middle of its
    // pulse or fade.
    if (!destroyOnFinish) currentTime = std::max(currentTime, destroyDuration);
}

void ScrollContentNotification::OnFrame() {
    currentTime += Time::SmoothDelta();
    if (fadingFrom) return FadeAway();
    Pulse();
    if (!HasScrolled()) return;
    // The fade starts from the look the pulse had reached, so nothing jumps.
    fadingFrom = {Arrow().node->Scale(), Arrow().GetColor()};
    currentTime = 0;
}

void ScrollContentNotification::Blend(const Look& from, const Look& to, float share) const {
    if (pulseSize) Arrow().node->SetScale(Lerp(from.size, to.size, share));
    if (pulseColor) Arrow().SetColor(Lerp(from.color, to.color, share));
}

void ScrollContentNotification::Pulse() {
    if (currentTime >= effectDuration) {
        currentTime = 0;
        fromStartToEnd = !fromStartToEnd;
    }
    const float share = Clamp01(currentTime / effectDuration);
    // On the way back the share is mirrored: a quarter through gives 0.75, and the turn itself is
    // seamless.
    Blend({startSize, startColor}, {endSize, endColor}, fromStartToEnd ? share : 1 - share);
}

ScrollView& ScrollContentNotification::Content() {
    if (!scrollContent) scrollContent = node->Parent()->GetInChildren<ScrollView>(Search::All);
    return *scrollContent;
}

bool ScrollContentNotification::HasScrolled() {
    const Vec2 position = Content().NormalizedPosition();
    // The first call only takes the reference, so it reports no scroll.
    if (!contentPosition) contentPosition = position;
    const Vec2 moved = position - *contentPosition;
    return (wantOnlyXPosition ? std::abs(moved.x) : moved.Length()) >= kLeastScroll;
}

void ScrollContentNotification::FadeAway() {
    // Only what pulses fades: with `pulseSize` off the arrow keeps its size.
    Blend(*fadingFrom, {{}, endColor.WithAlpha(0)}, Clamp01(currentTime / destroyDuration));
    if (IsAnimationFinished()) destroyOnFinish ? node->Destroy() : SetActive(false);
}

} // namespace velmora
