/*
 * Simulates particles and builds one mesh from them. A step first moves the live particles and
 * drops the spent ones, then emits, so that a newborn stays where it started until the next step.
 * Play, Stop and the emitting code share the loop clock, the fraction of a particle still owed and
 * the burst that is due. Changes to the particles mark the mesh dirty, and BuildMesh reads their
 * state from then.
 */
#include "engine/ui/graphics/ParticleSystem.h"

#include "engine/Random.h"

namespace velmora {
namespace {

constexpr float kLongestStep = 1.0f / 30;

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Three factors 0, 1, 0 at age 0.25 give place 0.5, halfway from the first to the second: 0.5. At
// age 1 the place is the last index, and the min keeps the index after it in range.
float FactorAt(const std::vector<float>& factors, float age) {
    if (factors.empty()) return 1;
    const float place = Clamp01(age) * static_cast<float>(factors.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(factors[before], factors[std::min(before + 1, factors.size() - 1)], place - std::floor(place));
}

} // namespace

REGISTER_COMPONENT(ParticleSystem);

float FloatRange::Pick() const {
    return Lerp(min, max, Random::Value());
}

template <>
FloatRange PropertyTraits<FloatRange>::Parse(std::string_view text) {
    const Vec2 ends = PropertyTraits<Vec2>::Parse(text);
    return {ends.x, ends.y};
}

void ParticleSystem::Play() {
    if (std::exchange(isEmitting, true)) return;
    isBurstDue = true;
    loopTime = 0;
    owedParticles = 0;
    Simulate(prewarm);
}

void ParticleSystem::Stop() {
    isEmitting = false;
    isBurstDue = false;
}

void ParticleSystem::Clear() {
    particles.clear();
    SetMeshDirty();
}

void ParticleSystem::Emit(int count) {
    const Rect area = fromArea ? node->LocalRect() : Rect{};
    // What goes beyond maxParticles is dropped, not owed for later.
    for (int i = 0; i < count && std::ssize(particles) < maxParticles; ++i) {
        Particle& particle = particles.emplace_back();
        particle.position = area.min + area.Size() * Vec2{Random::Value(), Random::Value()};
        particle.velocity = Direction(startAngle.Pick());
        particle.velocity *= startSpeed.Pick();
        particle.size = startSize.Pick();
        particle.rotation = startRotation.Pick();
        particle.spin = spin.Pick();
        particle.color = startColors.empty() ? Color::White() : Random::Pick(startColors);
        particle.startLifetime = particle.remainingLifetime = startLifetime.Pick();
        particle.randomSeed = ++lastSeed;
        SetMeshDirty();
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Equal steps, none longer than kLongestStep: 0.05 seconds become two of 0.025. Zero seconds
    // make no step, so without a prewarm Play leaves its burst due.
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int step = 0; step < steps; ++step) Advance(seconds / static_cast<float>(steps));
}

std::span<Particle> ParticleSystem::Particles() {
    // Right after Play the burst has yet to come, and a caller should find it here. The span
    // points into the vector, so it must not be kept across an Emit, a step or a Clear.
    EmitDueBurst();
    if (!particles.empty()) SetMeshDirty();
    return particles;
}

void ParticleSystem::OnEnable() {
    Graphic::OnEnable();
    if (playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Graphic::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Advance(float seconds) {
    if (!particles.empty()) Move(seconds);
    if (isEmitting) EmitOverTime(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Exponential, so that two half steps slow a particle as much as a whole one.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
    SetMeshDirty();
}

void ParticleSystem::EmitOverTime(float seconds) {
    EmitDueBurst();
    // Without loops, time past the end earns nothing: with 0.02 seconds left, a step of 0.03 at
    // rate 100 owes 2, not 3.
    owedParticles += rate * (loops ? seconds : std::min(seconds, duration - loopTime));
    Emit(static_cast<int>(owedParticles));
    // The fraction is carried over. At rate 10 and steps of 0.04 seconds, 0.4 and 0.8 emit none,
    // 1.2 emits one and leaves 0.2.
    owedParticles -= std::floor(owedParticles);

    loopTime += seconds;
    if (loopTime < duration) return;
    // The overshoot counts towards the next loop, so that loops don't drift. A duration of 0 must
    // not reach fmod, which would give NaN.
    loopTime = duration > 0 ? std::fmod(loopTime, duration) : 0;
    isEmitting = isBurstDue = loops;
}

void ParticleSystem::EmitDueBurst() {
    if (std::exchange(isBurstDue, false)) Emit(burst);
}

void ParticleSystem::BuildMesh(Mesh& mesh) {
    drawnSprite = material && material->sprite ? material->sprite : sprite;
    const bool hasPicture = drawnSprite && drawnSprite->texture && !drawnSprite->rect.IsEmpty();
    const Vec2 pixels = hasPicture ? drawnSprite->rect.Size() : Vec2{1, 1};
    // A particle's size is the longer side of its picture: 200 by 100 pixels give 1 by 0.5.
    const Vec2 proportions = pixels / std::max(pixels.x, pixels.y);

    for (const Particle& particle : particles) {
        // Runs from 0 at birth to 1 at the end: with 0.5 of 2 seconds remaining it is 0.75.
        const float age = InverseLerp(particle.startLifetime, 0, particle.remainingLifetime);
        const Vec2 halfSize = proportions * (particle.size * FactorAt(sizeOverLife, age) / 2);
        const Color shade = particle.color.WithAlpha(particle.color.a * FactorAt(alphaOverLife, age));
        const size_t first = mesh.Quads().size();
        if (hasPicture) {
            mesh.AddPicture(*drawnSprite->texture, {-halfSize, halfSize}, drawnSprite->rect, shade);
        } else {
            const Paint glow(shade, shade.WithAlpha(shade.a * 0.7f), shade.WithAlpha(0));
            mesh.AddBox({-halfSize, halfSize},
                        {.paint = glow, .radii = CornerRadii::All(halfSize.x), .isRadial = true});
        }
        const Vec2 right = Direction(particle.rotation);
        // The quads were built around the origin; those from `first` on are turned and moved, and
        // earlier particles stay put.
        mesh.TransformFrom(first, {right, {-right.y, right.x}, particle.position});
    }
}

} // namespace velmora
