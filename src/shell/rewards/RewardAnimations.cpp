/*
 * Sends bursts of particles from a point to a counter and tells the waiting actions when the first
 * one arrives and when the burst is over. The `Increase` methods decide whether a flight makes
 * sense, `Fly` finds the material for the icon, and `StartRewardAnimation` spawns the burst, lets
 * an attraction pull it to the target and queues the actions. `EndWithBurst` then watches the
 * burst and closes the flight. The state of a flight lives in its `AnimationParameters`, not in
 * the burst, so bursts of one kind share their waiting actions and `isActive`.
 */
#include "shell/rewards/RewardAnimations.h"

#include "core/pictures/IconsManager.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "ui_kit/effects/ParticleAttraction.h"

namespace velmora {
namespace {

constexpr float kBurstPerformanceSeconds = 10;

// Nothing flies for an amount below 1, or when the counter is absent or hidden. The caller then
// gets false and its `onHit` is not run, so whatever hangs on the arrival is left for the caller
// to do.
bool CanFly(const AnimationParameters& kind, int amount) {
    return amount >= 1 && kind.particlesTarget && kind.particlesTarget->IsActiveInTree();
}

} // namespace

REGISTER_COMPONENT(RewardAnimations);

int DollarParticleCount(int amount) {
    // The count grows with the logarithm, so large sums stay apart without a flood of particles:
    // before the cap, 100 gives 12 and 1000 gives 18. The inner `max` keeps zero and negative
    // amounts away from the logarithm.
    const double count = std::ceil(std::log(std::max(1, amount)) / std::log(1.5));
    return std::min(static_cast<int>(count), RewardAnimations::MaxParticleCount);
}

bool RewardAnimations::IncreaseExperienceAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit) {
    return CanFly(*experienceAnimation, amount) && Fly(*experienceAnimation, "Exp", start, amount, lerpType, onHit);
}

bool RewardAnimations::IncreaseArenaEnergyAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit) {
    return amount >= 1 && Fly(*arenaEnergyAnimation, "EnergyArena", start, amount, lerpType, onHit);
}

bool RewardAnimations::IncreaseBeautyPageantEnergyAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit) {
    return amount >= 1 && Fly(*beautyPageantEnergyAnimation, "EnergyPageant", start, amount, lerpType, onHit);
}

bool RewardAnimations::IncreaseDollarsAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit) {
    return CanFly(*dollarsAnimation, amount) &&
           Fly(*dollarsAnimation, "Dollars", start, DollarParticleCount(amount), lerpType, onHit);
}

bool RewardAnimations::IncreaseEmeraldsAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit) {
    return CanFly(*emeraldsAnimation, amount) && Fly(*emeraldsAnimation, "Emerald", start, amount, lerpType, onHit);
}

bool RewardAnimations::IncreaseDiamondsAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit) {
    return CanFly(*diamondsAnimation, amount) && Fly(*diamondsAnimation, "Diamonds", start, amount, lerpType, onHit);
}

// For callers that hold the resource as a value. `Energy` means the arena's here; the pageant's
// has only its own method.
bool RewardAnimations::IncreaseResourceAnimation(Resource resource, Vec2 start, int amount, Action onHit) {
    switch (resource) {
        case Resource::Dollars: return IncreaseDollarsAnimation(start, amount, {}, onHit);
        case Resource::Emeralds: return IncreaseEmeraldsAnimation(start, amount, {}, onHit);
        case Resource::Diamonds: return IncreaseDiamondsAnimation(start, amount, {}, onHit);
        case Resource::Energy: return IncreaseArenaEnergyAnimation(start, amount, {}, onHit);
        case Resource::Experience: return IncreaseExperienceAnimation(start, amount, {}, onHit);
        case Resource::FashionPoints: return IncreasePopularityAnimation(start, amount, {}, onHit);
        // These have no single counter to fly to, so the answer is false. Named rather than left
        // to a default, they let the compiler warn about a resource added later.
        case Resource::BothGems:
        case Resource::None: break;
    }
    return false;
}

bool RewardAnimations::IncreasePopularityAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit) {
    return CanFly(*popularityAnimation, amount) &&
           Fly(*popularityAnimation, "FashionPoints", start, amount, lerpType, onHit);
}

bool RewardAnimations::IncreaseInventoryAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit) {
    return CanFly(*hamburgerAnimation, amount) && Fly(*hamburgerAnimation, "Energy", start, amount, lerpType, onHit);
}

bool RewardAnimations::IncreaseFashionSeasonKeysAnimation(Vec2 start, int amount, LerpType lerpType, Action onHit,
                                                          Action onFinish) {
    return CanFly(*fashionSeasonKeysAnimation, amount) &&
           Fly(*fashionSeasonKeysAnimation, "FashionSeasonsKey", start, amount, lerpType, onHit, onFinish);
}

bool RewardAnimations::Fly(AnimationParameters& kind, std::string_view icon, Vec2 start, int particleCount,
                           LerpType lerpType, Action onFirstParticleHit, Action onFinish) {
    // The returned burst turns into the bool: true when there is one.
    return StartRewardAnimation(kind, start, particleCount, IconsManager::GetMaterial(icon), lerpType,
                                std::move(onFirstParticleHit), std::move(onFinish));
}

Ref<ParticleSystem> RewardAnimations::StartRewardAnimation(AnimationParameters& kind, Vec2 start, int particleCount,
                                                           MaterialPtr material, LerpType lerpType,
                                                           Action onFirstParticleHit, Action onFinish) {
    ParticleSystem* burst = SpawnParticles("ParticleSystems/RewardBurst", start);
    burst->SetMaterial(std::move(material));
    // Most kinds pass the amount itself as the count, one particle for each unit, so a large
    // reward is cut to the cap here.
    burst->burst = std::clamp(particleCount, 0, MaxParticleCount);
    burst->startLifetime = kind.startLifetime;
    // The kind gives its sizes in world units, while the particle system counts in units of its
    // own.
    burst->startSize = kind.startSize * ParticleSystem::kUnitsPerWorldUnit;

    using Movement = ParticleAttraction::MovementType;
    auto* attraction = burst->node->Add<ParticleAttraction>();
    attraction->target = kind.particlesTarget;
    attraction->threshold = kind.hoverThreshold;
    // Whatever isn't `Lerp` takes the mirrored arc.
    attraction->movementType = lerpType == LerpType::Lerp ? Movement::Lerp : Movement::MirrorSlerp;
    // The first hit empties the list of first-hit actions, so later hits only keep the counter
    // pulsing.
    attraction->onParticlesReducedEvent.Connect(&kind, &AnimationParameters::OnParticleHit);

    // Must come before the two calls below: while the kind is inactive they run their action at
    // once, and the counter would change before a particle had flown.
    kind.isActive = true;
    kind.AddOrInvokeOnFirstHitAction(std::move(onFirstParticleHit));
    kind.AddOrInvokeOnFinishAction(std::move(onFinish));
    StartRoutine(EndWithBurst(&kind, burst));
    return burst;
}

// Flights to the inventory and those of fashion season keys are not counted.
bool RewardAnimations::IsAnyIncreaseActive() const {
    return IsExperienceIncreaseActive() || IsArenaEnergyIncreaseActive() || IsBeautyPageantIncreaseActive() ||
           IsDollarsIncreaseActive() || IsEmeraldsIncreaseActive() || IsDiamondsIncreaseActive() ||
           IsPopularityIncreaseActive();
}

ParticleSystem* RewardAnimations::SpawnParticles(std::string_view path, Vec2 start) {
    const Ref<ParticleSystem> particles = Templates::Create<ParticleSystem>(path, node);
    particles->node->SetWorldPosition(start);
    // Also when the full rate is already on for a moment, as a panel's fade puts it: the particles fly for seconds,
    // and would drop to the low rate half-way when that moment ends. A longer or lasting spell stays as it is.
    GUIManager::instance->SetPerformance(Performance::High, kBurstPerformanceSeconds);
    return particles;
}

// The attraction would tell of the end too, but not once its target has gone with its scene.
Routine RewardAnimations::EndWithBurst(Ref<AnimationParameters> kind, Ref<ParticleSystem> burst) {
    // Capturing by reference is sound because the parameters live in the coroutine's own frame for
    // as long as it waits. A burst destroyed from outside ends the wait too.
    co_await Until([&] { return !burst || !burst->IsPlaying(); });
    if (burst) burst->node->Destroy();
    // Reached even when the burst was destroyed early or no particle arrived, so actions still
    // waiting for a first hit run now, before those for the finish. If the kind has gone with its
    // screen, there is nothing left to tell.
    if (kind) kind->SetInactive();
}

} // namespace velmora
