/*
 * Offers a reward for watching a video, and moves between three states: ready, loading and cooling
 * down. Refresh first resets the card to unwatchable and then lets UpdateAdTimerState choose the
 * state anew. It runs when an ad becomes ready, when the countdown ends and when a video finishes,
 * so the state is looked up again and not carried over.
 */
#include "store/free_gifts/GiftView.h"

#include "core/ports/AdsPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "notices/rewards/Rewards.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardedVideo.h"

namespace velmora {
namespace {

constexpr int kLoadTries = 3;
constexpr double kSecondsBetweenTries = 1.5;
constexpr int kDustTarget = 10;

// Shows the dust growing, for example from 7 to 9 of 10 for a gift of 2, and writes no balance
// itself.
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
    // Only the reset runs here: the button stays off until a Refresh looks at the ad's state.
    RefreshView();
}

void GiftView::Refresh() {
    RefreshView();
    UpdateAdTimerState();
}

void GiftView::RefreshView() {
    // Ends a wait for an ad that is still running, so that repeated refreshes do not leave several
    // waits switching the button.
    StopAllRoutines();
    txtCooldownTimer->ResetTimer();
    goCooldownContainer->SetActive(false);
    const RewardedVideo::Offer offer = RewardedVideo::Look(rewardType);
    rewardAmount = offer.amount;
    txtRewardAmount->SetText(offer.amountText);
    SetWatchable(false);
}

void GiftView::UpdateAdTimerState() {
    using enum RewardedVideo::Offer::State;
    const RewardedVideo::Offer offer = RewardedVideo::Look(rewardType);
    if (offer.state == Ready) {
        isAdReadyToWatch = true;
        SetWatchable(true);
    } else if (offer.state == Loading) {
        StartRoutine(WaitForAdToLoad());
    } else {
        goCooldownContainer->SetActive(true);
        txtCooldownTimer->StartCountdown(offer.secondsLeft, {this, &GiftView::Refresh});
    }
}

// After the last try the button works anyway, so that a tap can say what is wrong.
Routine GiftView::WaitForAdToLoad() {
    // The ad is checked after 1.5, 3 and 4.5 seconds, and the first success ends the wait.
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
    // Checked again at the tap, since the button also turns on when the wait ran out without an
    // ad.
    if (!Ports::ads->CanWatchAd(rewardType)) return GUIManager::instance->ShowErrorPopup(Translate("ad_not_loaded"));
    SetWatchable(false);
    // The button goes off before the video starts. If Watch returns false, it comes back on at
    // once, so that the player can try again.
    if (!RewardedVideo::Watch(rewardType, analyticsEvent, {this, &GiftView::OnAdFinish})) SetWatchable(true);
}

void GiftView::OnAdFinish(bool success) {
    if (success) {
        // The reward comes before Refresh, which overwrites rewardAmount with the next offer's
        // amount. A video without success skips the reward and just refreshes.
        ShowReward();
        onGiftWatched(rewardType);
    }
    Refresh();
}

void GiftView::ShowReward() {
    // Dust has its own reward window and returns here, so the credit and the flight below are for
    // the other kinds.
    if (rewardType == AdRewardsType::EmeraldDust) return CelebrateDust(rewardAmount);
    RewardedVideo::Credit(rewardType, rewardAmount);
    RewardedVideo::Fly(rewardType, rewardAmount, node->WorldPosition());
}

} // namespace velmora
