#pragma once

#include <unordered_map>

#include "engine/animation/Curve.h"
#include "engine/ui/graphics/ParticleSystem.h"

namespace velmora {

/// Draws particles to a target over the last part of their lives.
class ParticleAttraction : public Component {
public:
    /// Straight, or in an arc about the middle of the screen, or in that arc's mirror image.
    enum class MovementType { Lerp, Slerp, MirrorSlerp };

    /// With the number that have arrived in this frame.
    Signal<int> onParticlesReducedEvent;
    /// Once, when none are left.
    Signal<> onFinishEvent;

    OPTIONAL_PIECE(Node, target);
    /// Else its own node's.
    OPTIONAL_PIECE(ParticleSystem, targetParticleSystem);
    /// The share of its life that a particle spends on the way.
    PROPERTY(float, threshold, 0.5f);
    PROPERTY(MovementType, movementType, MovementType::Lerp);
    /// The distance left, by the time left.
    PROPERTY(Curve, curve, Curve({{0, 0, 2, 2}, {1, 1}}));

private:
    void OnLateFrame() override;

    void Attract(Particle& particle, const Node& space);

    /// Where each particle set off, in world units.
    std::unordered_map<uint32_t, Vec2> positions;
    int previousCount = 0;
    bool hasFinished = false;
};

} // namespace velmora
