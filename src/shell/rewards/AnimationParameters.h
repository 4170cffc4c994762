#pragma once

#include <vector>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/ParticleSystem.h"

namespace velmora {

/// One kind of particle flight: where it goes, how it looks, and what waits for it. A screen with a counter of its own
/// adds one in its template.
class AnimationParameters : public Component {
public:
    // These run the action at once while no flight is under way.
    void AddOrInvokeOnFirstHitAction(Action action);
    void AddOrInvokeOnFinishAction(Action action);

    void OnParticleHit();
    /// Ends the flight, and runs whatever still waits.
    void SetInactive();

    bool isActive = false;
    OPTIONAL_PIECE(Node, particlesTarget);
    /// What pulses as particles arrive.
    OPTIONAL_PIECE(Node, scalingTarget);
    /// The share of a particle's life after which it is pulled to the target.
    PROPERTY(float, hoverThreshold, 0.5f);
    PROPERTY(FloatRange, startLifetime, {2.1f, 2.7f});
    /// In world units.
    PROPERTY(FloatRange, startSize, {0.3f, 0.5f});
    PROPERTY(float, scaleDuration, 0.05f);
    PROPERTY(float, increasedScale, 1.2f);
    PROPERTY(float, normalScale, 1);

private:
    std::vector<Action> onFirstParticleHit;
    std::vector<Action> onFinish;
    RoutineHandle pulse;
};

} // namespace velmora
