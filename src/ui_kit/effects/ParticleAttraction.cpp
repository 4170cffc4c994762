/*
 * Each late frame bends the particles that are near the end of their lives towards the target,
 * then compares their number with the last frame's to signal arrivals and the finish. Attract
 * blends between the target and the place where the particle's flight began, which is remembered
 * in positions.
 */
#include "ui_kit/effects/ParticleAttraction.h"

#include "engine/animation/Motion.h"

namespace velmora {
namespace {

float AngleOf(Vec2 point) {
    return std::atan2(point.y, point.x) / kRadiansPerDegree;
}

/// Blends both the direction and the distance from the origin.
Vec2 Slerp(Vec2 from, Vec2 to, float share) {
    // LerpAngle works in degrees, while the cosine and sine need radians.
    const float angle = LerpAngle(AngleOf(from), AngleOf(to), share) * kRadiansPerDegree;
    return Vec2{std::cos(angle), std::sin(angle)} * Lerp(from.Length(), to.Length(), share);
}

Vec2 Reflect(Vec2 point, Vec2 lineFrom, Vec2 lineTo) {
    const Vec2 along = (lineTo - lineFrom).Normalized();
    const Vec2 way = point - lineFrom;
    // Keeps the part along the line and flips the part across it: about the line from (0, 0) to
    // (1, 0), the point (0.5, 0.3) becomes (0.5, -0.3).
    return lineFrom + along * (2 * (way.x * along.x + way.y * along.y)) - way;
}

} // namespace

REGISTER_COMPONENT(ParticleAttraction);

void ParticleAttraction::OnLateFrame() {
    if (!targetParticleSystem) targetParticleSystem = node->Get<ParticleSystem>();
    if (!target || !targetParticleSystem) return;

    const std::span<Particle> particles = targetParticleSystem->Particles();
    for (Particle& particle : particles) Attract(particle, *targetParticleSystem->node);

    const int count = static_cast<int>(particles.size());
    // The net fall: from 5 particles to 3 it is 2, but deaths matched by births in the same frame
    // give 0.
    const int lost = std::exchange(previousCount, count) - count;
    // A burst is still to come on the frame that its system starts.
    const bool isOver = count == 0 && (lost > 0 || !targetParticleSystem->IsEmitting());
    if (count == 0) positions.clear();
    if (lost > 0) onParticlesReducedEvent(lost);
    // hasFinished stays set, so a later burst does not signal the finish again.
    if (isOver && !std::exchange(hasFinished, true)) onFinishEvent();
}

void ParticleAttraction::Attract(Particle& particle, const Node& space) {
    const float flightTime = particle.startLifetime * threshold;
    // With a life of 4 seconds and a threshold of 0.5, the flight fills the last 2 seconds.
    if (particle.remainingLifetime >= flightTime) return;
    // Only the first call for a seed stores a place; later ones must not, as the particle's
    // position has been overwritten by then.
    const Vec2 start = positions.try_emplace(particle.randomSeed, space.LocalToWorld(particle.position)).first->second;
    const Vec2 goal = target->WorldPosition();
    const float factor = Clamp01(curve.Evaluate(particle.remainingLifetime / flightTime));

    Vec2 position = movementType == MovementType::Lerp ? Lerp(goal, start, factor) : Slerp(goal, start, factor);
    if (movementType == MovementType::MirrorSlerp) position = Reflect(position, goal, start);
    particle.position = space.WorldToLocal(position);
}

} // namespace velmora
