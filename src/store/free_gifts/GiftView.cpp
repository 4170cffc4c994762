#include "store/free_gifts/GiftView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/ports/AdsPort.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "notices/rewards/Rewards.h"
#include "shell/GUIManager.h"
#include "shell/rewards/AdReward.h"

namespace velmora {
namespace {

constexpr int kLoadTries = 3;
constexpr double kSecondsBetweenTries = 1.5;
constexpr int kDustTarget = 10;

void CelebrateDust(int amount) {
    const RewardDataDust dust{PlayerData.emeraldDust, PlayerData.emeraldDust + amount, kDustTarget};
    const Ref<Rewards> rewards = Rewards::Instance();
    rewards->AddRewards(std::vector{dust});
    rewards->Show();
}

} // namespace

REGISTER_COMPONENT(GiftView);

void GiftView::OnCreate() {
    btnWatchAd->onClick.Connect(this, &GiftView::OnWatchAdClick);
    // A video that is closed early calls nobody back; the next one to load offers the gift again.
    Ports::onAdReady.Connect(this, [this] {
        if (IsLive()) Refresh();
    });
    RefreshView();
}

void GiftView::Refresh() {
    RefreshView();
    UpdateAdTimerState();
}

void GiftView::RefreshView() {
    StopAllRoutines();
    txtCooldownTimer->ResetTimer();
    goCooldownContainer->SetActive(false);
    rewardAmount = Ports::ads->GetRewardAmount(rewardType);
    txtRewardAmount->SetText("+" + Utilities::FormatNumbers(rewardAmount, true));
    SetWatchable(false);
}

void GiftView::UpdateAdTimerState() {
    const int64_t coolDown = Ports::ads->TimeToNextWatch(rewardType);
    if (Ports::ads->CanWatchAd(rewardType)) {
        isAdReadyToWatch = true;
        SetWatchable(true);
    } else if (coolDown < 0) {
        StartRoutine(WaitForAdToLoad());
    } else {
        goCooldownContainer->SetActive(true);
        txtCooldownTimer->StartCountdown(Utilities::ClampToInt(coolDown), {this, &GiftView::Refresh});
    }
}

// After the last try the button works anyway, so that a tap can say what is wrong.
Routine GiftView::WaitForAdToLoad() {
    for (int tries = 0; tries < kLoadTries; ++tries) {
        co_await Seconds(kSecondsBetweenTries);
        if (!Ports::ads->CanWatchAd(rewardType)) continue;
        isAdReadyToWatch = true;
        break;
    }
    SetWatchable(true);
}

void GiftView::SetWatchable(bool isWatchable) {
    btnWatchAd->SetInteractable(isWatchable);
    canvasGroup->SetAlpha(isWatchable ? FullViewOpacity : DisabledViewOpacity);
}

void GiftView::OnWatchAdClick() {
    GUIManager& shell = *GUIManager::instance;
    if (!Ports::ads->CanWatchAd(rewardType)) return shell.ShowErrorPopup(Translate("ad_not_loaded"));
    if (rewardType != AdRewardsType::EmeraldDust) {
        const AdReward& reward = AdReward::Of(rewardType);
        if (reward.IsAtLimit()) return shell.ShowErrorPopup(Translate(reward.limitTag));
    }
    SetWatchable(false);
    Ports::ads->ShowRewardedVideo(rewardType, {this, &GiftView::OnAdFinish});
    AnalyticsManager::LogGenericEvent(analyticsEvent);
}

void GiftView::OnAdFinish(bool success) {
    if (success) {
        ShowReward();
        onGiftWatched(rewardType);
    }
    Refresh();
}

void GiftView::ShowReward() {
    if (rewardType == AdRewardsType::EmeraldDust) return CelebrateDust(rewardAmount);
    const AdReward& reward = AdReward::Of(rewardType);
    reward.Credit(rewardAmount);
    reward.Fly(node->WorldPosition(), rewardAmount);
    GUIManager::instance->PopulateHud();
}

} // namespace velmora
