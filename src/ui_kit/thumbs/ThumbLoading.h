#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Lights up and grows its node's children, which are dots, one after another for as long as it is shown.
class ThumbLoading : public Component {
    void OnEnable() override { loopCoroutine = StartRoutine(Loop()); }
    void OnDisable() override { loopCoroutine.Stop(); }

    Routine Loop();
    void LightUp(Node& dot) const;

    PROPERTY(float, betweenTime, 0.2f);
    PROPERTY(float, alphaDuration, 1.5f);
    PROPERTY(float, alphaFrom, 0);
    PROPERTY(float, alphaTo, 1);
    PROPERTY(float, scaleDuration, 1.5f);
    PROPERTY(Vec2, scaleFrom, {0.3f, 0.3f});
    PROPERTY(Vec2, scaleTo, {1, 1});
    RoutineHandle loopCoroutine;
};

} // namespace velmora
