/*
 * Shows a won prize and holds back its particle flights until the wheel's scaling ends.
 * ShowRewards fills the icons and amounts, queues a flight for each sprite it knows and starts the
 * tweens; the forward finish of wheelScaleTween then grows the reward and launches the queue.
 * IsDone, set by ShowRewards, decides which pieces CheckEnable leaves visible.
 */
#include "events/daily_wheel/DailyWheelReward.h"

#include <map>

#include "core/pictures/IconsManager.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(DailyWheelReward);

void DailyWheelReward::OnCreate() {
    wheelScaleTween->OnFinish.Connect(this, [this] {
        // A finish in the other direction must not launch the rewards, so only the forward one
        // counts.
        if (wheelScaleTween->Direction() == BetweenBase::DirectionType::Forward) OnInnerCircleScaleFinish();
    });
}

void DailyWheelReward::ShowRewards(const std::string& sprite, int amount, const std::string& additionalSprite,
                                   int additionalAmount) {
    imgReward->SetSprite(IconsManager::GetIcon(sprite + "_outline"));
    txtAmount->SetText(std::to_string(amount));
    // Flights left from a show whose scaling never finished would otherwise launch together with
    // the new ones.
    pendingRewardActions.clear();
    AddRewardAction(sprite, imgReward->node, amount);
    additionalReward->SetActive(!additionalSprite.empty());
    if (!additionalSprite.empty()) {
        imgAdditionalReward->SetSprite(IconsManager::GetIcon(additionalSprite + "_outline"));
        txtAdditionalAmount->SetText(std::to_string(additionalAmount));
        AddRewardAction(additionalSprite, imgAdditionalReward->node, amount);
    }
    wheelScaleTween->ResetToBeginning();
    wheelScaleTween->PlayForward();
    alphaTween->PlayForward();
    IsDone = true;
}

void DailyWheelReward::OnInnerCircleScaleFinish() {
    rewardScaleTween->ResetToBeginning();
    rewardScaleTween->PlayForward();
    // The queue is emptied before its actions run, so a second finish finds nothing to launch
    // again.
    const auto actions = std::exchange(pendingRewardActions, {});
    for (const auto& action : actions) action();
    // The header counts up as the first particles arrive.
    if (!actions.empty()) GUIManager::instance->PopulateHud();
}

void DailyWheelReward::AddRewardAction(const std::string& sprite, Node* target, int amount) {
    using Fly = bool (RewardAnimations::*)(Vec2, int, LerpType, Action);
    static const std::map<std::string, Fly, std::less<>> kFlights{
        {"Dollars", &RewardAnimations::IncreaseDollarsAnimation},
        {"EnergyArena", &RewardAnimations::IncreaseArenaEnergyAnimation},
        {"EnergyPageant", &RewardAnimations::IncreaseBeautyPageantEnergyAnimation},
        {"Emerald", &RewardAnimations::IncreaseEmeraldsAnimation},
        {"Diamonds", &RewardAnimations::IncreaseDiamondsAnimation},
    };
    const auto flight = kFlights.find(sprite);
    // A sprite without a flight still shows its icon and amount, but queues nothing.
    if (flight == kFlights.end()) return;
    const Ref<Node> from = target;
    pendingRewardActions.push_back([from, amount, fly = flight->second] {
        // The node may be gone by the time the scaling ends, and its position is read only now, at
        // launch.
        if (from) (RewardAnimations::Instance.Get()->*fly)(from->WorldPosition(), amount, LerpType::Lerp, {});
    });
}

void DailyWheelReward::CheckEnable() {
    content->SetActive(IsDone);
    imgReward->SetActive(!IsDone);
    txtAmount->SetActive(!IsDone);
    if (IsDone) {
        alphaTween->ResetToEnd();
    } else {
        alphaTween->ResetToBeginning();
    }
}

void DailyWheelReward::DisableAll() {
    content->SetActive(false);
    imgReward->SetActive(false);
    txtAmount->SetActive(false);
    wheelScaleTween->ResetToBeginning();
}

void DailyWheelReward::EnableAll() {
    content->SetActive(true);
    imgReward->SetActive(true);
    txtAmount->SetActive(true);
    alphaTween->ResetToBeginning();
    rewardScaleTween->ResetToBeginning();
    wheelScaleTween->ResetToBeginning();
}

} // namespace velmora
