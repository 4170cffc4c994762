/*
 * Runs the two faces of a top-up panel: the offers, and the claim of a watched video's reward. A
 * tap on the offer starts a video, whose result reaches OnAdFinish, which swaps the offer for the
 * claim or closes the panel. Amount, icon and logged name all follow from adRewardsType, so it
 * must hold the right kind before the offers or the claim are shown.
 */
#include "store/top_ups/VideoTopUpPanel.h"

#include "base/EnumNames.h"
#include "core/pictures/IconsManager.h"
#include "core/ports/AdsPort.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/AdReward.h"
#include "shell/rewards/RewardedVideo.h"

namespace velmora {

void VideoTopUpPanel::OnCreate() {
    videoOffer->onWatch.Connect(this, &VideoTopUpPanel::OnWatchAddClick);
    btnNoThanks->onClick.Connect(this, &VideoTopUpPanel::OnNoThanksClick);
    btnClaim->onClick.Connect(this, &VideoTopUpPanel::OnClaimAdReward);
    // What closing means is decided at the tap: while the claim is up it claims, otherwise it
    // counts as declining.
    btnClose->onClick.Connect(this, [this] { goClaimReward->IsActive() ? OnClaimAdReward() : OnNoThanksClick(); });
}

void VideoTopUpPanel::ShowOffers() {
    goOffers->SetActive(true);
    videoOffer->Show(adRewardsType);
}

// The reward is counted at once: the panel may close unclaimed, or a refresh may bring the new balance first.
void VideoTopUpPanel::ShowClaim() {
    const int amount = Ports::ads->GetRewardAmount(adRewardsType);
    RewardedVideo::Credit(adRewardsType, amount);
    imgClaim->SetSprite(IconsManager::GetIcon(AdReward::Of(adRewardsType).icon));
    Translation::SetText(txtClaim, Translate("noresources_ad_reward", amount));
    goOffer->SetActive(false);
    goClaimReward->SetActive(true);
}

void VideoTopUpPanel::LogChoice(TopUpChoice choice) const {
    LogTopUpChoice(Utilities::ToUppercaseFirst(EnumName(adRewardsType)), choice);
}

void VideoTopUpPanel::OnWatchAddClick() {
    if (isButtonClicked) return;
    // The shell owns the callback: the header must follow even when the panel has closed meanwhile.
    const auto onFinish = [panel = Ref(this)](bool success) {
        // A panel that is gone or on its way out can't show the claim, so a successful video then
        // only refreshes the player's resources.
        if (panel && !panel->popupController->HidingInProgress) return panel->OnAdFinish(success);
        if (success) GUIManager::instance->UpdatePlayerResources();
    };
    if (RewardedVideo::Watch(adRewardsType, "", {GUIManager::instance, onFinish})) LogChoice(TopUpChoice::WatchedVideo);
}

void VideoTopUpPanel::OnAdFinish(bool success) {
    success ? ShowClaim() : popupController->HideAndDestroy();
}

void VideoTopUpPanel::OnNoThanksClick() {
    if (isButtonClicked) return;
    LogChoice(TopUpChoice::Declined);
    popupController->HideAndDestroy();
}

void VideoTopUpPanel::OnClaimAdReward() {
    // Nothing is credited here, since ShowClaim has already done so.
    RewardedVideo::Fly(adRewardsType, Ports::ads->GetRewardAmount(adRewardsType), imgClaim->node->WorldPosition());
    popupController->HideAndDestroy();
}

} // namespace velmora
