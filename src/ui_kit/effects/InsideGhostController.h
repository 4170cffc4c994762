#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Blinks a pair of eyes every few seconds.
class InsideGhostController : public Component {
private:
    void OnEnable() override { StartRoutine(Blink()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Blink();
    void SetEyesOpen(bool areOpen);

    PIECE(Node, goOpenEyes);
    PIECE(Node, goClosedEyes);
    PROPERTY(int, blinkCooldown, 4);
};

} // namespace velmora
