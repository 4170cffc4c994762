#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// What a found piece of clothing does after it has risen: it flies to the header, and its floating reward goes.
class EventMapsFlyingSpecialReward : public Component {
public:
    void Play(Vec2 startPosition, Action onAnimationEndEvent);

    /// Where it flies to, on the canvas.
    Vec2 targetPosition;
    PROPERTY(float, duration, 1);

private:
    Routine Fly(Vec2 startPosition);

    Action onAnimationEndEvent;
};

} // namespace velmora
