#include "store/videos/VideoOffer.h"

#include "core/pictures/IconsManager.h"
#include "core/ports/AdsPort.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/rewards/AdReward.h"

namespace velmora {
namespace {

std::string WaitText(int64_t seconds) {
    constexpr int kDay = 24 * 60 * 60;
    if (seconds < 1) return Translate("global_loading");
    const auto wait = static_cast<double>(seconds);
    return seconds < kDay ? Utilities::TimeFormat(wait) : Utilities::GetFormattedRemainingTime(wait);
}

} // namespace

REGISTER_COMPONENT(VideoOffer);

void VideoOffer::OnCreate() {
    Ports::onAdReady.Connect(this, &VideoOffer::Refresh);
    btnWatchAd->onClick.Connect(this, [this] { Ports::ads->CanWatchAd(type) ? onWatch() : Refresh(); });
}

void VideoOffer::Show(AdRewardsType rewardType) {
    type = rewardType;
    imgVideoReward->SetSprite(IconsManager::GetIcon(AdReward::Of(type).icon));
    txtRewardAmount->SetText("+" + Utilities::FormatNumbers(Ports::ads->GetRewardAmount(type)));
    Refresh();
}

void VideoOffer::OnFrame() {
    if (Ports::ads->TimeToNextWatch(type) != coolDown) Refresh();
}

void VideoOffer::Refresh() {
    coolDown = Ports::ads->TimeToNextWatch(type);
    txtTimer->SetText(Ports::ads->CanWatchAd(type) ? Translate("noresources_ad_watch") : WaitText(coolDown));
    // While a video is only missing, a tap has another one loaded.
    btnWatchAd->SetInteractable(coolDown < 0);
}

} // namespace velmora
