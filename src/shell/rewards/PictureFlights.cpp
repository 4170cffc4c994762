// The flights of `RewardAnimations` that carry one picture.

#include "core/views/ViewUtilities.h"
#include "engine/Random.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/animators/Wiggle.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {
namespace {

constexpr Vec2 kNothing{0, 0};
constexpr Vec2 kWhole{1, 1};
constexpr Vec2 kSwollen{1.2f, 1.2f};
constexpr float kFlightPerformanceSeconds = 3;

/// Destroys the view, and then runs the action.
Action Discarding(Ref<Group> view, Action then = {}) {
    // The view is tested when the action runs, not when it is made, so `then` still runs if the
    // view has gone in the meantime.
    return {Forever(), [view, then] {
                if (view) view->node->Destroy();
                then();
            }};
}

} // namespace

void RewardAnimations::HomeReward(const FrameList& picture, int amount, Vec2 start, ThumbTypes thumbType,
                                  FlightTimes times, Action onFinish) {
    Group* thumb = MakeThumb(picture, amount, thumbType);
    // The thumb is discarded with the hit, when it has already shrunk to nothing, while `onFinish`
    // waits until the home target is back at its own size.
    HomeReward(thumb, start, times, Discarding(thumb), std::move(onFinish));
}

void RewardAnimations::HomeReward(Ref<Group> reward, Vec2 start, FlightTimes times, Action onHit, Action onFinish) {
    // The home target stays on screen, so it is neither faded nor destroyed. The reward isn't
    // destroyed here either: a caller of this overload disposes of it in `onHit` or `onFinish`.
    TargetReward(reward, trHomeTargetPosition, start, times, std::move(onHit), std::move(onFinish));
}

void RewardAnimations::InventoryReward(const FrameList& picture, int amount, Vec2 start, ThumbTypes thumbType,
                                       FlightTimes times, Action onFinish) {
    FlyToInventory(MakeThumb(picture, amount, thumbType), start, times, std::move(onFinish));
}

void RewardAnimations::InventoryReward(const Node& rewardTemplate, Vec2 start, FlightTimes times, Action onFinish) {
    // The flight ends by fading the reward as a group, so a template without a `Group` on its root
    // is given one.
    FlyToInventory(Utilities::AddChild(node, &rewardTemplate)->GetOrAdd<Group>(), start, times, std::move(onFinish));
}

Group* RewardAnimations::MakeThumb(const FrameList& picture, int amount, ThumbTypes thumbType) {
    const Ref<Group> reward = Templates::Create<Group>("Shell/RewardThumb", node);
    // The template must hold an `ItemThumbView` below its root and a node named "amount" with a
    // `Label`, since both are used without a test.
    auto* thumb = reward->node->GetInChildren<ItemThumbView>();
    thumb->SetUpThumb(thumbType);
    thumb->ShowPicture(picture);
    reward->node->Find("amount")->Get<Label>()->SetText(std::to_string(amount));
    return reward;
}

void RewardAnimations::FlyToInventory(Ref<Group> reward, Vec2 start, FlightTimes times, Action onFinish) {
    // This target exists for one flight only, so both flags are set and it is destroyed together
    // with the reward.
    const Ref<Group> target = Templates::Create<Group>("Shell/InventoryTarget", trInventoryTargetPosition);
    TargetReward(reward, target, start, times, true, true, std::move(onFinish));
}

void RewardAnimations::TargetReward(Ref<Group> reward, Ref<Node> target, Vec2 start, FlightTimes times, Action onHit,
                                    Action onFinish) {
    transitions.SequenceBegin();
    AddArrival(reward, target, start, times, std::move(onHit), std::move(onFinish));
    transitions.SequenceEnd();
}

void RewardAnimations::TargetReward(Ref<Group> reward, Ref<Group> target, Vec2 start, FlightTimes times,
                                    bool destroyRewardOnFinish, bool destroyTargetOnFinish, Action onFinish) {
    // Wrapped from the inside out: with both flags set, the reward is destroyed first, then the
    // target, and the caller's action runs last.
    if (destroyTargetOnFinish) onFinish = Discarding(target, onFinish);
    if (destroyRewardOnFinish) onFinish = Discarding(reward, onFinish);
    const Ref<Node> targetNode = target->node;
    transitions.SequenceBegin().FadeCanvasGroupIn(target, times.showDuration);
    // No callbacks here, because the target has yet to fade out. The clean-up goes with that last
    // step, or the target would vanish before its fade.
    AddArrival(reward, targetNode, start, times, {}, {});
    transitions.Step().FadeCanvasGroupOut(target, times.hideDuration, std::move(onFinish)).SequenceEnd();
}

// Adds its steps to a sequence that the caller has begun and must end, so that a caller can put
// more before and after them, as the fading target does.
void RewardAnimations::AddArrival(Ref<Group> reward, Ref<Node> target, Vec2 start, FlightTimes times, Action onHit,
                                  Action onFinish) {
    const Ref<Node> flier = reward->node;
    const float drift = times.hoverDuration;
    // Rewards that leave from one point drift apart, and further the longer they hover: a hover of
    // 0.5 shifts each coordinate by -0.5 to 0.5.
    const Vec2 hover = start + Vec2{Random::Range(-drift, drift), Random::Range(-drift, drift)};
    const float swell = times.targetScaleDuration / 2;

    // With show 0.3, hover 0.5, movement 0.6, hide 0.2 and target scale 0.2 seconds, the reward
    // appears while it drifts, leaves at 0.5, arrives at 1.1 and is gone at 1.3. The target is at
    // its largest at 1.4 and at rest at 1.5.
    transitions.ScaleTransform(flier, kNothing, kWhole, times.showDuration);
    transitions.MoveTransform(flier, start, hover, times.hoverDuration);
    // The target's position is read now, while the sequence is being built, so a target that moves
    // later isn't followed.
    transitions.Step().MoveTransform(flier, hover, target->WorldPosition(), times.movementDuration);
    transitions.Step().ScaleTransform(flier, kWhole, kNothing, times.hideDuration);
    transitions.FadeCanvasGroupOut(reward, times.hideDuration);
    transitions.Step().ScaleTransform(target, kWhole, kSwollen, swell, std::move(onHit));
    transitions.Step().ScaleTransform(target, kSwollen, kWhole, swell, std::move(onFinish));
    GUIManager::instance->SetPerformance(Performance::High, kFlightPerformanceSeconds);
}

void RewardAnimations::FloatingReward(SpritePtr sprite, int amount, Vec2 start, Vec2 floatTarget, float fadeDuration,
                                      Action onFinish) {
    const Ref<Group> reward = Templates::Create<Group>("Shell/FloatingReward", node);
    reward->node->Find("picture")->Get<Image>()->SetSprite(std::move(sprite));
    // An amount of zero or less leaves the picture without a number.
    reward->node->Find("amount")->Get<Label>()->SetText(amount > 0 ? std::to_string(amount) : "");
    FloatingReward(reward, start, floatTarget, fadeDuration, Discarding(reward, std::move(onFinish)));
}

void RewardAnimations::FloatingReward(Ref<Group> reward, Vec2 start, Vec2 floatTarget, float fadeDuration,
                                      Action onFinish) {
    // Runs on arrival and reads the scale only then, so the swelling starts from the size the
    // reward has: 1 grows to 1.2, and 0.5 to 0.7. Both transitions play together, and `onFinish`
    // goes with the fade.
    const auto fadeAway = [this, reward, fadeDuration, onFinish] {
        const Vec2 scale = reward->node->Scale();
        transitions.ScaleTransform(reward->node, scale, scale + (kSwollen - kWhole), fadeDuration);
        transitions.FadeCanvasGroupOut(reward, fadeDuration, onFinish);
    };
    HoverMoveTransform(reward->node, start, floatTarget, 0.5f, 0.7f, 1, {reward, fadeAway});
}

void RewardAnimations::HoverMoveTransform(Ref<Node> mover, Vec2 start, Vec2 target, float showDuration,
                                          float hoverDuration, float movementDuration, Action onFinish) {
    // The hover covers a first part of the way. The 0.5, 0.7 and 1 that `FloatingReward` passes
    // give 0.35 / 1.5, so it ends about 23% along. The clamp keeps a long hover from passing the
    // target.
    const Vec2 hover = Lerp(start, target, Clamp01(hoverDuration / 2 / (showDuration + movementDuration)));
    // Read before the sequence shrinks the mover to nothing: it grows back to the scale its
    // template gave it, which needn't be 1.
    const Vec2 scale = mover->Scale();
    transitions.SequenceBegin().ScaleTransform(mover, kNothing, scale, showDuration);
    transitions.MoveTransform(mover, start, hover, hoverDuration);
    transitions.Step().MoveTransform(mover, hover, target, movementDuration, std::move(onFinish)).SequenceEnd();
}

void RewardAnimations::WiggleTransform(Ref<Node> mover, float duration, bool startWithZeroScale, Action onFinish) {
    Wiggle(transitions, std::move(mover), duration, startWithZeroScale, std::move(onFinish));
}

} // namespace velmora
