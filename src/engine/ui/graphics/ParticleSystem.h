#pragma once

#include <span>

#include "engine/scene/Screen.h"
#include "engine/ui/graphics/Graphic.h"

namespace velmora {

/// The two ends of a random choice.
struct FloatRange {
    float min = 0;
    float max = 0;

    float Pick() const;
    FloatRange operator*(float factor) const { return {min * factor, max * factor}; }
};

/// "min max", or one number.
template <>
FloatRange PropertyTraits<FloatRange>::Parse(std::string_view text);

/// In the space of its system's node, in canvas units, degrees and seconds.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    float startLifetime = 0;
    float remainingLifetime = 0;
    /// Tells it from the system's other particles for as long as it lives.
    uint32_t randomSeed = 0;
};

/// Sparkles, confetti, snow and flying coins, drawn in order with the rest of the interface.
/// The picture is its material's sprite, else its own, else a soft dot.
class ParticleSystem : public Graphic {
public:
    /// For sizes and speeds that are given in world units.
    static constexpr float kUnitsPerWorldUnit = Screen::kReferenceSize.y / Screen::kWorldHeight;

    ParticleSystem() { catchesTaps = false; }

    /// Starts from the beginning, unless it is emitting already. The burst waits for the next frame, so the settings
    /// may still be changed.
    void Play();
    /// Emits no more; the live particles run their course.
    void Stop();
    void Clear();
    void Emit(int count);
    /// Runs ahead.
    void Simulate(float seconds);

    bool IsEmitting() const { return isEmitting; }
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    /// The live particles, to read or to change.
    std::span<Particle> Particles();

    PROPERTY(SpritePtr, sprite, {});
    PROPERTY(bool, playsOnEnable, true);
    /// How long it emits, once or in each loop.
    PROPERTY(float, duration, 1);
    PROPERTY(bool, loops, false);
    /// Seconds to run ahead when it starts, so that snow is already falling.
    PROPERTY(float, prewarm, 0);
    /// Particles at the start of each loop, and each second after that.
    PROPERTY(int, burst, 0);
    PROPERTY(float, rate, 0);
    PROPERTY(int, maxParticles, 1000);
    /// Whether they start anywhere in the node's rectangle, rather than at its pivot.
    PROPERTY(bool, fromArea, false);

    PROPERTY(FloatRange, startLifetime, {1, 1});
    PROPERTY(FloatRange, startSize, {24, 24});
    PROPERTY(FloatRange, startSpeed, {100, 100});
    /// Of travel, counter-clockwise from the right.
    PROPERTY(FloatRange, startAngle, {0, 360});
    PROPERTY(FloatRange, startRotation, {});
    PROPERTY(FloatRange, spin, {});
    /// Each particle takes one of them.
    PROPERTY(std::vector<Color>, startColors, {});
    PROPERTY(Vec2, gravity, {});
    /// How fast they slow down, per second.
    PROPERTY(float, drag, 0);
    /// Factors spaced evenly over a particle's life.
    PROPERTY(std::vector<float>, sizeOverLife, {});
    PROPERTY(std::vector<float>, alphaOverLife, {});

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { Advance(Time::Delta()); }
    void BuildMesh(Mesh& mesh) override;

    void Advance(float seconds);
    void Move(float seconds);
    void EmitOverTime(float seconds);
    void EmitDueBurst();

    std::vector<Particle> particles;
    /// Held for the mesh, since a material's sprite can be replaced at any time.
    SpritePtr drawnSprite;
    float loopTime = 0;
    float owedParticles = 0;
    uint32_t lastSeed = 0;
    bool isEmitting = false;
    bool isBurstDue = false;
};

} // namespace velmora
