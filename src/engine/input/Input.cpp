/*
 * Events queue up in Feed, and Dispatch drains the queue, sending each one to the Handle overload
 * for its type. Pointer events go both to a Gesture per finger and to the touch list that game
 * code polls, while keys, text and composition go to the focus receivers. Everything shares one
 * file-level state. Dispatch clears the keys and the wheel movement before it handles events and
 * advances the touches after, so polled values reflect the latest Dispatch.
 */
#include "engine/input/Input.h"

#include <map>

#include "engine/input/Gesture.h"
#include "engine/input/HitTest.h"

namespace velmora {
namespace {

using Phase = PointerEvent::Phase;

constexpr float kPinchPerNotch = 1.1f;

struct State {
    std::vector<InputEvent> waiting;
    std::map<int, Gesture> gestures;
    TouchList touches;
    Vec2 pointerPosition;
    Vec2 wheelDelta;
    std::vector<Key> keysDown;
    Receivers<FocusHandler> focus;
} state;

// Looks through every finger's gesture, the asking finger's own included.
bool IsDragged(const Node* node) {
    return std::ranges::any_of(state.gestures, [&](const auto& entry) { return entry.second.DraggedNode() == node; });
}

// The gesture leaves the map before it is cancelled, so whatever Cancel sets off no longer finds
// it there.
void CancelGesture(int finger) {
    if (auto entry = state.gestures.extract(finger)) entry.mapped().Cancel();
}

void BeginGesture(const PointerEvent& event) {
    // A finger may press again without a lift having arrived. emplace would keep the old entry,
    // and Press would then go to the stale gesture.
    CancelGesture(event.finger);
    const Ref<Node> hit = HitAt(event.position);
    Input::Select(Receivers<FocusHandler>(hit).Target());
    state.gestures.emplace(event.finger, Gesture(event.finger, event.position, hit)).first->second.Press();
}

void Handle(const PointerEvent& event) {
    state.pointerPosition = event.position;
    state.touches.Add(event);
    if (event.phase == Phase::Down) return BeginGesture(event);
    if (event.phase == Phase::Cancel) return CancelGesture(event.finger);

    const auto gesture = state.gestures.find(event.finger);
    if (event.phase == Phase::Hover || gesture == state.gestures.end()) return;
    // The lift's own position is applied first, so Release acts where the finger left the screen.
    gesture->second.Move(event.position, IsDragged);
    if (event.phase == Phase::Up) state.gestures.extract(gesture).mapped().Release();
}

void Handle(const WheelEvent& event) {
    state.pointerPosition = event.position;
    // Two notches up give 1.1 squared, a factor of 1.21; one notch down gives about 0.91.
    // Returning here keeps a pinch out of WheelDelta and away from the wheel handlers.
    if (event.modifiers.control) return state.touches.Pinch(event.position, std::pow(kPinchPerNotch, event.delta.y));

    state.wheelDelta += event.delta;
    bool isTaken = false;
    // Climbs from the hit node: after each target that did not take the wheel, the search goes on
    // from its parent. All handlers of one target are called, even once one of them has taken it.
    for (Node* from = HitAt(event.position); from && !isTaken;) {
        const Receivers<WheelHandler> receivers(from);
        receivers.Call([&](WheelHandler& handler) { isTaken |= handler.OnWheel(event.delta); });
        from = receivers.Target() ? receivers.Target()->Parent() : nullptr;
    }
}

void Handle(const KeyEvent& event) {
    if (!event.isDown) return;
    bool isTaken = false;
    state.focus.Call([&](FocusHandler& handler) { isTaken |= handler.OnKey(event); });
    if (!isTaken && !event.isRepeat) state.keysDown.push_back(event.key);
}

void Handle(const TextEvent& event) {
    state.focus.Call([&](FocusHandler& handler) { handler.OnText(event); });
}

void Handle(const CompositionEvent& event) {
    state.focus.Call([&](FocusHandler& handler) { handler.OnComposition(event); });
}

// std::visit needs an overload for every alternative of the event, even one that is ignored.
void Handle(const WindowEvent&) {}

const Touch* FirstTouch() {
    return Input::Touches().empty() ? nullptr : &Input::Touches().front();
}

} // namespace

void Input::Feed(const InputEvent& event) {
    state.waiting.push_back(event);
}

const std::vector<Touch>& Input::Touches() {
    return state.touches.Touches();
}

Vec2 Input::PointerPosition() {
    return state.pointerPosition;
}

bool Input::PointerDown() {
    return FirstTouch() && FirstTouch()->phase == TouchPhase::Began;
}

bool Input::PointerHeld() {
    return FirstTouch() && !FirstTouch()->IsLifted();
}

bool Input::PointerUp() {
    return FirstTouch() && FirstTouch()->IsLifted();
}

Vec2 Input::WheelDelta() {
    return state.wheelDelta;
}

bool Input::KeyDown(Key key) {
    return std::ranges::count(state.keysDown, key) > 0;
}

std::vector<Node*> Input::Hovered() {
    std::vector<Node*> nodes;
    for (Node* node = HitAt(state.pointerPosition); node; node = node->Parent()) nodes.push_back(node);
    return nodes;
}

Node* Input::Selected() {
    return state.focus.Target();
}

void Input::Select(Node* node) {
    const Ref<Node> wanted = node;
    // Null passes this test even when nothing is selected, so Select(nullptr) goes on to clear the
    // focus.
    if (wanted && wanted == Selected()) return;
    // The focus is emptied before OnDeselect runs, so Selected() is null inside it, and a Select
    // made from there can be told apart afterwards.
    std::exchange(state.focus, {}).Call([](FocusHandler& handler) { handler.OnDeselect(); });

    const Receivers<FocusHandler> focus(wanted);
    // Whoever lost the keyboard may have passed it on already.
    if (Selected() || focus.Target() != wanted) return;
    state.focus = focus;
    focus.Call([](FocusHandler& handler) { handler.OnSelect(); });
}

void Input::Reset() {
    state = {};
}

void Input::Dispatch() {
    state.keysDown.clear();
    state.wheelDelta = {};
    if (Selected() && !Selected()->IsActiveInTree()) Select(nullptr);
    // The queue is swapped out first, so an event fed by a handler waits for the next Dispatch
    // instead of growing the vector being walked.
    for (const InputEvent& event : std::exchange(state.waiting, {})) {
        Guarded("input", [&] { std::visit([](const auto& each) { Handle(each); }, event); });
    }
    state.touches.Advance();
}

void Input::CancelFingers() {
    // Events not yet handled are dropped, so no lift among them can end in a click. The cancels
    // are only queued and take effect at the next Dispatch, which also leaves the gestures map
    // unchanged during this loop.
    state.waiting.clear();
    for (const auto& [finger, gesture] : state.gestures) {
        Feed(PointerEvent{Phase::Cancel, finger, state.pointerPosition});
    }
}

} // namespace velmora
