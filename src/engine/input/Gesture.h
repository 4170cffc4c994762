#pragma once

#include <functional>

#include "engine/input/Bubbling.h"

namespace velmora {

/// One finger from its press to its release: decides whether it taps or drags, and tells the handlers.
class Gesture {
public:
    /// How far a finger may stray, in canvas units, and still tap.
    static constexpr float kDragThreshold = 12;

    Gesture(int finger, Vec2 position, Node* hit);

    void Press();
    /// `isDragged` tells whether another finger drags a node already.
    void Move(Vec2 position, const std::function<bool(const Node*)>& isDragged);
    void Release();
    /// Ends it without a click.
    void Cancel();

    const Node* DraggedNode() const { return drags.Target(); }

private:
    void BeginDrag(Receivers<DragHandler> receivers);
    void End(bool isClick);

    Pointer pointer;
    Receivers<PressHandler> presses;
    Ref<Node> clickNode;
    Receivers<DragHandler> drags;
    double lastMoveTime = 0;
    bool hasStrayed = false;
};

} // namespace velmora
