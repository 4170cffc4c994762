#include "shell/hud/AdShortcut.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/pictures/IconsManager.h"
#include "core/ports/AdsPort.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/AdReward.h"

namespace velmora {

REGISTER_COMPONENT(AdShortcut);

void AdShortcut::OnCreate() {
    btnWatchAd->onClick.Connect(this, &AdShortcut::OnWatchAdClick);
}

void AdShortcut::Offer(AdRewardsType kind) {
    rewardType = kind;
    const bool canWatch = Ports::ads->CanWatchAd(kind);
    objAdActive->SetActive(canWatch);
    objAdInactive->SetActive(!canWatch);
    imgAdRewardIcon->SetActive(canWatch);
    const auto wait = static_cast<double>(canWatch ? 0 : Ports::ads->TimeToNextWatch(kind));
    countDown = wait > 0 ? std::optional(Deadline::In(wait)) : std::nullopt;
    if (canWatch) {
        imgAdRewardIcon->SetSprite(IconsManager::GetIcon(AdReward::Of(kind).icon));
        txtAdInfo->SetText("+" + Utilities::FormatNumbers(Ports::ads->GetRewardAmount(kind), true));
    } else {
        txtAdInfo->SetText(countDown ? Utilities::GetFormattedRemainingTime(wait) : Translate("global_loading"));
    }
}

void AdShortcut::OnFrame() {
    if (!countDown) return;
    txtAdInfo->SetText(Utilities::GetFormattedRemainingTime(countDown->SecondsLeft()));
    if (!countDown->HasPassed()) return;
    countDown.reset();
    onCooldownEnded();
}

void AdShortcut::OnWatchAdClick() {
    if (!Ports::ads->CanWatchAd(rewardType)) return;
    const AdReward& reward = AdReward::Of(rewardType);
    if (reward.IsAtLimit()) {
        onDone();
        return GUIManager::instance->ShowErrorPopup(Translate(reward.limitTag));
    }
    AnalyticsManager::LogGenericEvent(reward.event);
    Ports::ads->ShowRewardedVideo(rewardType,
                                  {this, [this, watched = rewardType](bool success) { OnAdFinish(watched, success); }});
}

void AdShortcut::OnAdFinish(AdRewardsType watched, bool success) {
    if (!success) return onDone();

    const AdReward& reward = AdReward::Of(watched);
    const int amount = Ports::ads->GetRewardAmount(watched);
    reward.Credit(amount);
    const Action finish{this, [this] { onDone(); }};
    const Vec2 start = imgAdRewardIcon->node->WorldPosition();
    if (!reward.Fly(start, amount, finish)) finish();
    GUIManager::instance->PopulateHud();
    GUIManager::instance->onHeaderAdRewarded();
}

} // namespace velmora
