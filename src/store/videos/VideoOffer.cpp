/*
 * Presents one kind of video as ready, loading or cooling down. Show picks the kind, and Refresh
 * redraws the state whenever a video becomes ready, a countdown ends or a tap finds nothing to
 * watch.
 */
#include "store/videos/VideoOffer.h"

#include "core/pictures/IconsManager.h"
#include "core/ports/AdsPort.h"
#include "core/text/Translation.h"
#include "shell/rewards/AdReward.h"
#include "shell/rewards/RewardedVideo.h"

namespace velmora {

REGISTER_COMPONENT(VideoOffer);

void VideoOffer::OnCreate() {
    Ports::onAdReady.Connect(this, &VideoOffer::Refresh);
    // The limits are asked again at the tap, since the state drawn last may be out of date.
    // onWatch fires only if the video can be watched now.
    btnWatchAd->onClick.Connect(this, [this] { Ports::ads->CanWatchAd(type) ? onWatch() : Refresh(); });
}

void VideoOffer::Show(AdRewardsType rewardType) {
    type = rewardType;
    imgVideoReward->SetSprite(IconsManager::GetIcon(AdReward::Of(type).icon));
    Refresh();
}

void VideoOffer::Refresh() {
    using enum RewardedVideo::Offer::State;
    const RewardedVideo::Offer offer = RewardedVideo::Look(type);
    txtRewardAmount->SetText(offer.amountText);
    // The timer's label also carries the plain texts below, so an earlier countdown is reset
    // before either is set.
    txtTimer->ResetTimer();
    if (offer.state == CoolingDown) {
        txtTimer->StartCountdown(offer.secondsLeft, {this, &VideoOffer::Refresh});
    } else {
        txtTimer->TextComponent()->SetText(Translate(offer.state == Ready ? "noresources_ad_watch" : "global_loading"));
    }
    // While a video is only missing, a tap has another one loaded.
    btnWatchAd->SetInteractable(offer.state != CoolingDown);
}

} // namespace velmora
