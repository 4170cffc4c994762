/*
 * Works out the normalized scroll position that centres an object, and sets it at once or moves to
 * it over time. The measuring functions settle the layout and then compare bounds in canvas space.
 * Timed moves run through a single routine handle, so starting one stops the last, and their end
 * points are fixed when they start.
 */
#include "ui_kit/gestures/ScrollToObject.h"

#include "engine/ui/layout/Layout.h"

namespace velmora {

REGISTER_COMPONENT(ScrollToObject);

namespace {

// Where the object's middle would stand in a view of `view` units that shows a part of `content` units.
float Centred(float offset, float view, float content) {
    // In a view of 200 over content of 1000, an offset of 500 gives (500 − 100) / 800 = 0.5, and
    // one of 50 gives −0.0625. Content that fits in the view has no room to scroll and gives 0,
    // which also avoids dividing by zero.
    return content > view ? (offset - view / 2) / (content - view) : 0;
}

} // namespace

float ScrollToObject::GetVertNormilizedPositionOfObjectRelativeToScrollContent(ScrollView& view, const Node& object) {
    // The bounds below are read from the layout, so pending changes to it have to be applied
    // first.
    Layout::Settle(*view.Content());
    const Rect content = view.Content()->CanvasBounds();
    const float fromBottom = object.CanvasBounds().Center().y - content.min.y;
    return Centred(fromBottom, view.node->CanvasBounds().Height(), content.Height());
}

float ScrollToObject::HorizontalNormalizedPositionOf(ScrollView& view, const Node& object) {
    Layout::Settle(*view.Content());
    const Rect content = view.Content()->CanvasBounds();
    const float middle = object.CanvasBounds().Center().x;
    // Mirrored, the content starts at its right end.
    const float fromStart = view.Content()->IsMirrored() ? content.max.x - middle : middle - content.min.x;
    return Centred(fromStart, view.node->CanvasBounds().Width(), content.Width());
}

void ScrollToObject::SetNormalizedPositionToObject(const Node& object) {
    // A move still under way would overwrite the position at its next step.
    Stop();
    ScrollView& view = scrollView ? *scrollView : *node->Get<ScrollView>();
    view.SetVerticalNormalizedPosition(GetVertNormilizedPositionOfObjectRelativeToScrollContent(view, object));
}

void ScrollToObject::MoveScrollerFromTo(float from, float to, float seconds) {
    moving.Stop();
    moving = StartRoutine(Move(1, from, to, seconds, Curve(Easing::Linear)));
}

void ScrollToObject::ScrollToVerticalNormalized(float target, float seconds) {
    ScrollView& view = scrollView ? *scrollView : *node->Get<ScrollView>();
    MoveScrollerFromTo(view.VerticalNormalizedPosition(), target, seconds);
}

void ScrollToObject::ScrollToTargetX(const Node& target, float seconds) {
    ScrollView& view = scrollView ? *scrollView : *node->Get<ScrollView>();
    moving.Stop();
    moving = StartRoutine(Move(0, view.HorizontalNormalizedPosition(), HorizontalNormalizedPositionOf(view, target),
                               seconds, Curve(Easing::Smooth)));
}

// The curve is taken by value because the routine outlives the call that passes it a temporary.
Routine ScrollToObject::Move(int axis, float from, float to, float seconds, Curve curve) {
    const Ref<ScrollView> view = scrollView ? scrollView.Get() : node->Get<ScrollView>();
    const auto set = [&view, axis](float value) {
        axis == 0 ? view->SetHorizontalNormalizedPosition(value) : view->SetVerticalNormalizedPosition(value);
    };
    // The loop ends short of the target, which the last call sets exactly. A duration of zero
    // skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        set(Lerp(from, to, curve.Evaluate(Clamp01(elapsed / seconds))));
        co_await NextFrame();
    }
    set(to);
}

} // namespace velmora
