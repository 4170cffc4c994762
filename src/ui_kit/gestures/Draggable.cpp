#include "ui_kit/gestures/Draggable.h"

#include <numeric>

#include "core/ports/ShellPort.h"
#include "engine/scene/Screen.h"

namespace velmora {
namespace {

constexpr float kSmoothSecondsForDrag = 2;
constexpr float kSmoothSecondsForRequest = 0.5f;

} // namespace

REGISTER_COMPONENT(Draggable);

void Draggable::Switch() {
    if (isDragCompletion) state = state == State::Start ? State::End : State::Start;
    Leave(state);
}

void Draggable::CheckSwapBounds() {
    if (startPosition <= endPosition) return;
    std::swap(startPosition, endPosition);
    swappedBounds = true;
}

void Draggable::Leave(State from) {
    if (isDragging) return;
    Ports::shell->SetPerformance(Performance::High, kSmoothSecondsForRequest);
    CheckSwapBounds();
    if (state != from) return;
    const bool isTowardLarger = (from == State::Start) != swappedBounds;
    currentDelta = autoCloseSign = (isTowardLarger ? UpRight : DownLeft)[AxisIndex()];
    isDragCompletion = wantAutoComplete;
}

void Draggable::OnBeginDrag(const Pointer& pointer) {
    CheckSwapBounds();
    isDragging = true;
    isDragCompletion = false;
    currentDelta = 0;
    lastMousePosition = pointerPosition = pointer.position;
    onStartDrag();
}

void Draggable::OnEndDrag(const Pointer&) {
    if (pointerPosition != lastMousePosition) Follow();
    isDragging = false;
    isDragCompletion = wantAutoComplete;
}

void Draggable::OnFrame() {
    if (isDragging) {
        Follow();
    } else if (isDragCompletion) {
        Complete();
    }
}

void Draggable::Follow() {
    // Renewed at every frame of the drag, also while the full rate is on: asked only when it is off, it would lapse
    // for a frame every two seconds under a finger that keeps moving.
    Ports::shell->SetPerformance(Performance::High, kSmoothSecondsForDrag);
    const Vec2 step = pointerPosition - std::exchange(lastMousePosition, pointerPosition);
    currentDelta = Screen::ScreenToCanvas(step)[AxisIndex()];
    // A mirrored node's shift to the right shows as one to the left.
    if (AxisIndex() == 0 && node->IsMirrored()) currentDelta = -currentDelta;
    if (currentDelta != 0) autoCloseSign = std::copysign(1.0f, currentDelta);
    Move();
}

void Draggable::Complete() {
    // One that has never moved along its axis has no way to go on in, and would hang where it is.
    if (autoCloseSign == 0) autoCloseSign = Position() < std::midpoint(startPosition, endPosition) ? -1 : 1;
    Move();
    currentDelta += autoCloseSign * inertiaFactor;
    if (Position() > startPosition && Position() < endPosition) return;

    isDragCompletion = false;
    state = (Position() <= startPosition) != swappedBounds ? State::Start : State::End;
    state == State::Start ? onStart() : onEnd();
}

void Draggable::Move() {
    Vec2 position = node->AnchoredPosition();
    position[AxisIndex()] = Clamp(Position() + currentDelta);
    node->SetAnchoredPosition(position);
}

} // namespace velmora
