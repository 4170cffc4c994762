/*
 * Switches the gift entry between two states: a countdown while no gift video can be watched, and
 * a rotation of pictures once at least one can. A ready ad only refreshes the dollars button,
 * whereas a watched gift, a header reward or the countdown's own end works out the whole state
 * again. `giftSwap` holds the rotation, which is stopped before either state is set up.
 */
#include "home/banners/GiftsTimer.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "core/ports/AdsPort.h"
#include "core/text/Utilities.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Button.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardedVideo.h"
#include "store/free_gifts/GiftView.h"
#include "store/top_ups/NotEnoughCurrencyPanel.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {
namespace {

using enum AdRewardsType;
// A gift's position here is also its index into `gifts`, so the two orders must change together.
constexpr std::array kGifts{diamonds, dollars, EmeraldDust, emeralds, BeautyPageantEnergy, ArenaEnergy};
constexpr float kSecondsPerGift = 1;

/// Below 1 when a video can be watched now.
int SecondsUntil(AdRewardsType gift) {
    return Utilities::ClampToInt(Ports::ads->TimeToNextWatch(gift));
}

} // namespace

REGISTER_COMPONENT(GiftsTimer);

void GiftsTimer::OnCreate() {
    btnAdMoneyWatch->onClick.Connect(this, &GiftsTimer::OnAdMoneyWatchClick);
}

void GiftsTimer::Begin() {
    Ports::onAdReady.Connect(this, &GiftsTimer::UpdateMoneyVideo);
    GiftView::onGiftWatched.Connect(this, [this](AdRewardsType) { UpdateGiftsTimeList(); });
    GUIManager::instance->onHeaderAdRewarded.Connect(this, &GiftsTimer::UpdateGiftsTimeList);
    UpdateGiftsTimeList();
}

void GiftsTimer::UpdateGiftsTimeList() {
    UpdateMoneyVideo();
    const int shortestWait = std::ranges::min(kGifts | std::views::transform(SecondsUntil));
    SetGiftsTimer(shortestWait >= 1);
    // Waits of 40, 90 and 300 count down from 40, and the end of that countdown calls this method
    // again. With a wait of 0 among them no countdown starts, and the pictures rotate instead.
    if (shortestWait >= 1) giftsCountdown->StartCountdown(shortestWait, this, {this, &GiftsTimer::UpdateGiftsTimeList});
}

void GiftsTimer::UpdateMoneyVideo() {
    btnAdMoneyWatch->SetActive(Ports::ads->CanWatchAd(dollars));
}

void GiftsTimer::SetGiftsTimer(bool counting) {
    objGiftsTimer->SetActive(counting);
    giftsGlow->SetActive(!counting);
    giftsAnimation->SetActive(!counting);
    giftSwap.Stop();
    // The rotation may have been stopped while a picture was up, so they all go back to their
    // start.
    for (const Ref<BetweenAlpha>& gift : gifts) gift->SnapTo(false);
    if (!counting) giftSwap = StartRoutine(SwapGifts());
}

Routine GiftsTimer::SwapGifts() {
    while (true) {
        for (size_t index = 0; index < kGifts.size(); ++index) {
            // Asked again on every pass, so that a gift whose video has become ready since the swap began shows too.
            if (SecondsUntil(kGifts[index]) >= 1) continue;
            gifts.at(index)->PlayForward();
            co_await Seconds(kSecondsPerGift);
            gifts.at(index)->PlayReverse();
        }
        // When no gift is ready the pass above never waits; without this pause the loop would not
        // give control back.
        co_await NextFrame();
    }
}

void GiftsTimer::OnAdMoneyWatchClick() {
    RewardedVideo::Watch(dollars, "", {this, &GiftsTimer::OnMoneyVideoFinish});
}

void GiftsTimer::OnMoneyVideoFinish(bool isRewarded) {
    if (!isRewarded) return;
    UpdateGiftsTimeList();
    Templates::Create<NotEnoughCurrencyPanel>("Prefabs/Panels/NotEnough/Dollars", GUIManager::instance->panelContainer)
        ->ClaimReward();
}

} // namespace velmora
