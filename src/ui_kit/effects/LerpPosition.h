#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Moves its node in a straight line, in world units.
class LerpPosition : public Component {
public:
    /// Starts from where it is. A `time` of 0 keeps the last speed.
    virtual void Begin(Vec2 end, bool returnToStartingPosition, float time, Action onArrival = {});

private:
    void OnFrame() override;

    Vec2 startingPosition;
    Vec2 endPosition;
    float speed = 10;
    double startTime = 0;
    bool returnToOriginalPosition = false;
    bool lerping = false;
    Action callback;
};

} // namespace velmora
