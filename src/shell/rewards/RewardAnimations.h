#pragma once

#include <string>

#include "core/pictures/FrameList.h"
#include "core/state/records/Resource.h"
#include "engine/ui/graphics/Group.h"
#include "shell/rewards/AnimationParameters.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

enum class ThumbTypes;

/// The line along which particles go to their target: straight, or in an arc.
enum class LerpType { Lerp, MirrorSlerp };

/// The seconds of each stage of a picture's flight. The hover's are also how far it drifts, in world units.
struct FlightTimes {
    float showDuration = 0.3f;
    float hoverDuration = 0.5f;
    float movementDuration = 0.6f;
    float targetScaleDuration = 0.3f;
    float hideDuration = 0.2f;
};

/// Flies what the player has won to where it is kept. Positions are in world units: `node->WorldPosition()`.
///
/// Start a flight before `PopulateHud`, and its counter rolls when the first particle arrives.
class RewardAnimations : public Component {
public:
    static constexpr int MaxParticleCount = 50;
    static inline Ref<RewardAnimations> Instance;

    // Particles. False, and no action is run, when the amount is below 1 or the counter is hidden; energy flies to a
    // hidden counter too.
    bool IncreaseExperienceAnimation(Vec2 start, int amount, LerpType lerpType = {}, Action onFirstParticleHit = {});
    bool IncreaseArenaEnergyAnimation(Vec2 start, int amount, LerpType lerpType = {}, Action onFirstParticleHit = {});
    bool IncreaseBeautyPageantEnergyAnimation(Vec2 start, int amount, LerpType lerpType = {},
                                              Action onFirstParticleHit = {});
    bool IncreaseDollarsAnimation(Vec2 start, int amount, LerpType lerpType = {}, Action onFirstParticleHit = {});
    bool IncreaseEmeraldsAnimation(Vec2 start, int amount, LerpType lerpType = {}, Action onFirstParticleHit = {});
    bool IncreaseDiamondsAnimation(Vec2 start, int amount, LerpType lerpType = {}, Action onFirstParticleHit = {});
    bool IncreasePopularityAnimation(Vec2 start, int amount, LerpType lerpType = {}, Action onFirstParticleHit = {});
    bool IncreaseInventoryAnimation(Vec2 start, int amount, LerpType lerpType = {}, Action onFirstParticleHit = {});
    bool IncreaseFashionSeasonKeysAnimation(Vec2 start, int amount, LerpType lerpType = {},
                                            Action onFirstParticleHit = {}, Action onFinish = {});
    /// Whichever of the above fits; nothing flies for a resource that has no counter of its own.
    bool IncreaseResourceAnimation(Resource resource, Vec2 start, int amount, Action onFirstParticleHit = {});
    /// The material comes from `IconsManager::GetMaterial`.
    Ref<ParticleSystem> StartRewardAnimation(AnimationParameters& kind, Vec2 start, int particleCount,
                                             MaterialPtr material, LerpType lerpType = {},
                                             Action onFirstParticleHit = {}, Action onFinish = {});

    /// Particles of that template, above all screens and at the full frame rate. The caller destroys their node.
    ParticleSystem* SpawnParticles(std::string_view path, Vec2 start);
    /// Particles of some kind are still on their way to a counter of the header.
    bool IsAnyIncreaseActive() const;
    bool IsExperienceIncreaseActive() const { return experienceAnimation->isActive; }
    bool IsArenaEnergyIncreaseActive() const { return arenaEnergyAnimation->isActive; }
    bool IsBeautyPageantIncreaseActive() const { return beautyPageantEnergyAnimation->isActive; }
    bool IsDollarsIncreaseActive() const { return dollarsAnimation->isActive; }
    bool IsEmeraldsIncreaseActive() const { return emeraldsAnimation->isActive; }
    bool IsDiamondsIncreaseActive() const { return diamondsAnimation->isActive; }
    bool IsPopularityIncreaseActive() const { return popularityAnimation->isActive; }

    // Pictures. A single sprite is the frame list `{{sprite}}`.
    void HomeReward(const FrameList& picture, int amount, Vec2 start, ThumbTypes thumbType, FlightTimes times = {},
                    Action onFinish = {});
    /// Flies a view of the caller's, which `onHit` usually destroys.
    void HomeReward(Ref<Group> reward, Vec2 start, FlightTimes times = {}, Action onHit = {}, Action onFinish = {});
    void InventoryReward(const FrameList& picture, int amount, Vec2 start, ThumbTypes thumbType, FlightTimes times = {},
                         Action onFinish = {});
    /// Flies a copy of the pattern.
    void InventoryReward(const Node& rewardTemplate, Vec2 start, FlightTimes times = {}, Action onFinish = {});
    void TargetReward(Ref<Group> reward, Ref<Node> target, Vec2 start, FlightTimes times = {}, Action onHit = {},
                      Action onFinish = {});
    /// To a target that fades in for the reward and out after it.
    void TargetReward(Ref<Group> reward, Ref<Group> target, Vec2 start, FlightTimes times, bool destroyRewardOnFinish,
                      bool destroyTargetOnFinish, Action onFinish = {});
    /// Rises to a point and fades. An amount below 1 is not shown.
    void FloatingReward(SpritePtr sprite, int amount, Vec2 start, Vec2 floatTarget, float fadeDuration,
                        Action onFinish = {});
    void FloatingReward(Ref<Group> reward, Vec2 start, Vec2 floatTarget, float fadeDuration, Action onFinish = {});

    void HoverMoveTransform(Ref<Node> mover, Vec2 start, Vec2 target, float showDuration, float hoverDuration,
                            float movementDuration, Action onFinish = {});
    void WiggleTransform(Ref<Node> mover, float duration, bool startWithZeroScale, Action onFinish = {});

    PIECE(AnimationParameters, experienceAnimation);
    PIECE(AnimationParameters, arenaEnergyAnimation);
    PIECE(AnimationParameters, beautyPageantEnergyAnimation);
    PIECE(AnimationParameters, dollarsAnimation);
    PIECE(AnimationParameters, emeraldsAnimation);
    PIECE(AnimationParameters, diamondsAnimation);
    PIECE(AnimationParameters, popularityAnimation);
    PIECE(AnimationParameters, hamburgerAnimation);
    /// Whoever shows a chest for the keys aims this at it.
    PIECE(AnimationParameters, fashionSeasonKeysAnimation);

private:
    void OnCreate() override { Instance = this; }
    bool Fly(AnimationParameters& kind, std::string_view icon, Vec2 start, int particleCount, LerpType lerpType,
             Action onFirstParticleHit, Action onFinish = {});
    static Routine EndWithBurst(Ref<AnimationParameters> kind, Ref<ParticleSystem> burst);
    Group* MakeThumb(const FrameList& picture, int amount, ThumbTypes thumbType);
    void FlyToInventory(Ref<Group> reward, Vec2 start, FlightTimes times, Action onFinish);
    void AddArrival(Ref<Group> reward, Ref<Node> target, Vec2 start, FlightTimes times, Action onHit, Action onFinish);

    PIECE(Node, trInventoryTargetPosition);
    PIECE(Node, trHomeTargetPosition);
    Transitions transitions;
};

/// The particles that stand for that many dollars, which grow only with the logarithm.
int DollarParticleCount(int amount);

} // namespace velmora
