#pragma once

#include <functional>
#include <stdexcept>

#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

namespace velmora {

/// Taps and drags through the real input path. Points and distances are canvas units.
class Fingers {
public:
    /// `step` runs one frame.
    explicit Fingers(std::function<void()> step) : step(std::move(step)) {}

    /// Throws when the node is hidden or covered.
    Vec2 PointOn(Node* node) const {
        step();
        const auto point = TapPoint(*Ref(node));
        if (!point) throw std::runtime_error("no finger can reach " + node->Path());
        return Screen::ScreenToCanvas(*point);
    }

    void Press(Vec2 point, int finger = 0) { Send(PointerEvent::Phase::Down, finger, point); }
    void Press(Node* node, int finger = 0) { Press(PointOn(node), finger); }
    void Release(int finger = 0) { Send(PointerEvent::Phase::Up, finger, points.at(finger)); }

    /// At an even speed.
    void Move(Vec2 distance, int frames = 10, int finger = 0) {
        const Vec2 from = points.at(finger);
        for (int frame = 1; frame <= frames; ++frame) {
            Send(PointerEvent::Phase::Move, finger,
                 from + distance * static_cast<float>(frame) / static_cast<float>(frames));
        }
    }

    /// The target is a node or a point.
    void Tap(auto target) {
        Press(target);
        Release();
    }

    /// Lets go while still moving.
    void Fling(auto target, Vec2 distance) {
        Press(target);
        Move(distance);
        Release();
    }

    /// Comes to rest before letting go.
    void Drag(auto target, Vec2 distance) {
        Press(target);
        Move(distance);
        Move({}, 20);
        Release();
    }

private:
    void Send(PointerEvent::Phase phase, int finger, Vec2 point) {
        points.at(finger) = point;
        Input::Feed(PointerEvent{phase, finger, Screen::CanvasToScreen(point)});
        step();
    }

    std::function<void()> step;
    std::array<Vec2, 4> points;
};

} // namespace velmora
