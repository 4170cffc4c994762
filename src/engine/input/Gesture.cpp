/*
 * Follows one finger and decides whether it ends as a click, a drag or neither. `Press` fixes the
 * node that may be clicked, `Move` looks for a drag once, when the finger first strays too far,
 * and `Release` and `Cancel` both finish in `End`. Receivers that are empty ignore what is sent to
 * them, so a null `clickNode` means no click and empty `drags` mean no drag calls.
 */
#include "engine/input/Gesture.h"

#include "engine/input/HitTest.h"
#include "engine/scene/Screen.h"

namespace velmora {
namespace {

/// A finger that has rested this many seconds is no longer moving when it lifts.
constexpr double kRestTime = 0.1;

} // namespace

Gesture::Gesture(int finger, Vec2 position, Node* hit)
    : pointer{.finger = finger,
              .position = position,
              .pressPosition = position,
              .delta = {},
              .hit = hit,
              .pressHit = hit} {}

void Gesture::Press() {
    clickNode = Receivers<ClickHandler>(pointer.hit).Target();
    presses = Receivers<PressHandler>(pointer.hit);
    presses.Send(&PressHandler::OnPointerDown, pointer);
    Receivers<DragHandler>(pointer.hit).Send(&DragHandler::OnDragPossible, pointer);
}

void Gesture::Move(Vec2 position, const std::function<bool(const Node*)>& isDragged) {
    if (position == pointer.position) return;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.hit = HitAt(position);
    lastMoveTime = Time::SinceStart();

    // The distance counts from the press, not from the last move; at a scale factor of 2 the limit
    // is 24. If every handler declines now, this finger starts no drag later.
    if (!hasStrayed && Distance(position, pointer.pressPosition) > kDragThreshold * Screen::ScaleFactor()) {
        hasStrayed = true;
        Receivers<DragHandler> receivers = FindDragReceivers(pointer.pressHit, pointer);
        // A drag on another node forfeits the click, even if a second finger already holds that
        // node. One node that takes both can still be clicked.
        if (receivers.Target() && receivers.Target() != clickNode) clickNode = nullptr;
        if (receivers.Target() && !isDragged(receivers.Target())) BeginDrag(std::move(receivers));
    }
    drags.Send(&DragHandler::OnDrag, pointer);
}

void Gesture::BeginDrag(Receivers<DragHandler> receivers) {
    drags = std::move(receivers);
    pointer.isDragging = true;
    drags.Send(&DragHandler::OnBeginDrag, pointer);
    // `presses` is emptied before sending, so that `End` does not send a second up.
    if (presses.Target() != drags.Target()) std::exchange(presses, {}).Send(&PressHandler::OnPointerUp, pointer);
}

void Gesture::Release() {
    pointer.hit = HitAt(pointer.position);
    const bool isOverIt = Receivers<ClickHandler>(pointer.hit).Target() == clickNode;
    // A control that shrank or slid from under a still finger was tapped all the same; one that got covered was not.
    const bool hasSlipped =
        clickNode && !hasStrayed && !clickNode->LocalRect().Contains(clickNode->ScreenToLocal(pointer.position));
    End(isOverIt || hasSlipped);
}

void Gesture::Cancel() {
    End(false);
}

void Gesture::End(bool isClick) {
    // Without this, a finger that moved and then rested would hand its old movement to
    // `OnEndDrag`.
    if (Time::SinceStart() - lastMoveTime > kRestTime) pointer.delta = {};
    presses.Send(&PressHandler::OnPointerUp, pointer);
    // The search climbs to an ancestor if the node no longer takes clicks, for instance after its
    // `OnPointerUp`; the comparison keeps that ancestor from being clicked instead.
    if (const Receivers<ClickHandler> clicks(clickNode); isClick && clicks.Target() == clickNode) {
        clicks.Send(&ClickHandler::OnPointerClick, pointer);
    }
    drags.Send(&DragHandler::OnEndDrag, pointer);
}

} // namespace velmora
