/*
 * Shows whether a video can be watched for one resource, plays it on a click and pays out the
 * reward. Offer sets the kind and the look, a click starts the video, and OnAdFinish credits it.
 * onDone tells the owner that a try has ended, with or without a reward.
 */
#include "shell/hud/AdShortcut.h"

#include "core/pictures/IconsManager.h"
#include "core/ports/AdsPort.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/rewards/AdReward.h"
#include "shell/rewards/RewardedVideo.h"

namespace velmora {

REGISTER_COMPONENT(AdShortcut);

void AdShortcut::OnCreate() {
    btnWatchAd->onClick.Connect(this, &AdShortcut::OnWatchAdClick);
}

void AdShortcut::Offer(AdRewardsType kind) {
    using enum RewardedVideo::Offer::State;
    rewardType = kind;
    const RewardedVideo::Offer offer = RewardedVideo::Look(kind);
    const bool canWatch = offer.state == Ready;
    objAdActive->SetActive(canWatch);
    objAdInactive->SetActive(!canWatch);
    imgAdRewardIcon->SetActive(canWatch);
    txtAdInfo->ResetTimer();
    if (canWatch) {
        imgAdRewardIcon->SetSprite(IconsManager::GetIcon(AdReward::Of(kind).icon));
        txtAdInfo->TextComponent()->SetText(offer.amountText);
    } else if (offer.state == CoolingDown) {
        txtAdInfo->StartCountdown(offer.secondsLeft, {this, [this] { onCooldownEnded(); }});
    } else {
        txtAdInfo->TextComponent()->SetText(Translate("global_loading"));
    }
}

void AdShortcut::OnWatchAdClick() {
    // Asked again here, as the answer may have changed since Offer drew the button.
    if (!Ports::ads->CanWatchAd(rewardType)) return;
    // The kind is copied into the callback, because another Offer may change rewardType while the
    // video runs.
    const Callback<bool> onFinish{this, [this, watched = rewardType](bool success) { OnAdFinish(watched, success); }};
    if (!RewardedVideo::Watch(rewardType, AdReward::Of(rewardType).event, onFinish)) onDone();
}

void AdShortcut::OnAdFinish(AdRewardsType watched, bool success) {
    if (!success) return onDone();
    const int amount = Ports::ads->GetRewardAmount(watched);
    RewardedVideo::Credit(watched, amount);
    // onDone waits for the flight to end; the amount is credited before it starts.
    RewardedVideo::Fly(watched, amount, imgAdRewardIcon->node->WorldPosition(), {this, [this] { onDone(); }});
    GUIManager::instance->onHeaderAdRewarded();
}

} // namespace velmora
