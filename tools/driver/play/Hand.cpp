/*
 * Turns pointer and key actions into input events for the client and steps frames so that the game
 * sees them happen over time. Aim finds a point that a finger can reach, and the gestures are
 * built from Press, Glide and Release. They share the map of fingers that are down, with their
 * screen positions, and a finger must be pressed before it can move or be released.
 */
#include "play/Hand.h"

#include "engine/input/HitTest.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/scroll/ScrollView.h"
#include "screen/Sight.h"
#include "script/Failure.h"

namespace velmora {
namespace {

using Obstacle = Client::Obstacle;

constexpr float kPinchReach = 100;
constexpr double kPinchSeconds = 0.4;
// Something that bobs or drifts for ever is touched as it moves.
constexpr double kLongestWaitForStillness = 1;

/// Why a finger would not get through to the node.
Obstacle ObstacleTo(Node& node, Hand::Purpose purpose) {
    if (!Sight::IsOnScreen(node)) return Sight::WhyUnseen(node);
    const std::optional<Vec2> point = TapPoint(node);
    if (!point) {
        const Node* hit = HitAt(Screen::CanvasToScreen(Sight::UnmaskedBounds(node).Center()));
        return hit ? fmt::format("{} is covered by {}", node.Path(), hit->Path()) : node.Path() + " takes no taps";
    }
    // What receives the tap may be another node than the one aimed at, so it is the receiver whose
    // control is checked. A drag may start on a disabled control.
    const Node* receiver = TapReceiverAt(*point);
    const auto* control = receiver ? receiver->Get<Control>() : nullptr;
    if (purpose == Hand::Purpose::Tap && control && !control->AcceptsInput()) return receiver->Path() + " is disabled";
    return std::nullopt;
}

/// The first of the nodes that can be touched, if need be after scrolling; or else why the last one cannot.
std::variant<Node*, std::string> Choose(const std::vector<Node*>& nodes, Hand::Purpose purpose) {
    std::string reason;
    for (Node* node : nodes) {
        const Obstacle obstacle = ObstacleTo(*node, purpose);
        if (!obstacle) return node;
        reason = *obstacle;
    }
    // Scrolling comes only after no node could be touched. The reason is returned all the same,
    // and the next try in Aim finds the node where the scrolling has put it.
    const auto hidden =
        std::ranges::find_if(nodes, [](Node* node) { return Sight::Scrolls(*node) && !TapPoint(*node); });
    if (hidden != nodes.end()) ScrollIntoView(**hidden);
    return reason;
}

} // namespace

Vec2 Hand::Aim(const Target& target, Purpose purpose) {
    std::optional<Vec2> point;
    std::optional<double> firstReached;
    client.Await([&]() -> Obstacle {
        // Emptying the point on each try means that stillness takes two tries in a row that reach
        // the node. A node covered in between starts afresh, though the limit on waiting still
        // counts from the first reach.
        const std::optional<Vec2> lastPoint = std::exchange(point, std::nullopt);
        const std::vector<Node*> nodes = target.InReach();
        if (nodes.empty()) return target.ExplainAbsence();
        const auto choice = Choose(nodes, purpose);
        if (const auto* reason = std::get_if<std::string>(&choice)) return *reason;

        point = TapPoint(*std::get<Node*>(choice));
        if (!firstReached) firstReached = client.Now();
        const bool isStill = lastPoint && Distance(*lastPoint, *point) < 0.1f;
        if (isStill || client.Now() - *firstReached > kLongestWaitForStillness) return std::nullopt;
        return target.written + " is still moving";
    });
    return *point;
}

void Hand::Press(Vec2 point, int finger) {
    if (!fingers.emplace(finger, point).second) throw Failure("finger {} is down already", finger);
    Report(PointerEvent::Phase::Down, finger);
    client.Step();
}

void Hand::Move(Vec2 distance, int finger) {
    Glide({{finger, distance}}, 0);
}

void Hand::Release(int finger) {
    Report(PointerEvent::Phase::Up, finger);
    // Up carries the finger's last position, so the finger is forgotten only after the report.
    fingers.erase(finger);
    client.Step();
}

void Hand::Tap(Vec2 point, double seconds) {
    Press(point);
    client.Wait(seconds);
    Release();
}

void Hand::Drag(Vec2 from, Vec2 distance, double seconds) {
    Press(from);
    Glide({{0, distance}}, seconds);
    Release();
}

void Hand::Pinch(Vec2 middle, float factor) {
    // Keeps both fingers within 100 units of the middle. Factor 2 starts them 50 away and moves
    // each 50 outwards, so the gap grows from 100 to 200. Factor 0.5 starts them 100 away and
    // moves each 50 inwards.
    const Vec2 reach{kPinchReach / std::max(factor, 1.0f), 0};
    Press(middle - Screen::CanvasToScreen(reach), 0);
    Press(middle + Screen::CanvasToScreen(reach), 1);
    Glide({{0, reach * (1 - factor)}, {1, reach * (factor - 1)}}, kPinchSeconds);
    Release(1);
    Release(0);
}

void Hand::PressKey(Key key, KeyModifiers modifiers) {
    for (const bool isDown : {true, false}) {
        client.Send(KeyEvent{.key = key, .isDown = isDown, .modifiers = modifiers});
        client.Step();
    }
}

void Hand::Type(const std::string& text) {
    // Selecting everything first makes the text event replace the old content. For an empty text,
    // Backspace deletes the selection instead.
    PressKey(Key::A, {.control = true});
    if (text.empty()) return PressKey(Key::Backspace);
    client.Send(TextEvent{text});
    client.Step();
}

void Hand::Report(PointerEvent::Phase phase, int finger) {
    if (!fingers.contains(finger)) throw Failure("finger {} is not down", finger);
    client.Send(PointerEvent{phase, finger, fingers[finger]});
}

void Hand::Glide(const std::map<int, Vec2>& distances, double seconds) {
    // Zero seconds still give one frame, which then covers the whole distance, as Move needs. At a
    // cap of 60 frames, 0.4 seconds become 24 steps.
    const int frames = std::max(1, static_cast<int>(seconds * Time::FrameCap()));
    for (int frame = 0; frame < frames; ++frame) {
        for (const auto& [finger, distance] : distances) {
            // Indexing the map with a finger that is not down would add it, and Report could no
            // longer refuse it.
            if (fingers.contains(finger)) fingers[finger] += Screen::CanvasToScreen(distance) / frames;
            Report(PointerEvent::Phase::Move, finger);
        }
        client.Step();
    }
}

} // namespace velmora
