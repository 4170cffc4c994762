/*
 * Decides what a rewarded video's button shows, starts the video and pays out what it won.
 * Availability, waiting time and amount come from the ads port, while limits, balances and flights
 * go through AdReward. Look only reads, so Watch tests availability again when the button is
 * pressed.
 */
#include "shell/rewards/RewardedVideo.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/ports/AdsPort.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/AdReward.h"

namespace velmora {
namespace RewardedVideo {
namespace {

/// The kinds that the header counts; the emerald dust is not among them.
bool IsOnTheHeader(AdRewardsType kind) {
    using enum AdRewardsType;
    return kind == dollars || kind == emeralds || kind == diamonds || kind == ArenaEnergy ||
           kind == BeautyPageantEnergy;
}

} // namespace

Offer Look(AdRewardsType kind) {
    Offer offer;
    offer.amount = Ports::ads->GetRewardAmount(kind);
    offer.amountText = "+" + Utilities::FormatNumbers(offer.amount, true);
    // Offer starts as Loading, so that state stays when no video can be watched and less than 1 is
    // left to wait.
    if (Ports::ads->CanWatchAd(kind)) {
        offer.state = Offer::State::Ready;
    } else if (const int64_t wait = Ports::ads->TimeToNextWatch(kind); wait >= 1) {
        offer.state = Offer::State::CoolingDown;
        offer.secondsLeft = Utilities::ClampToInt(wait);
    }
    return offer;
}

// On either refusal onFinish is dropped uncalled, so the caller has to act on the false.
bool Watch(AdRewardsType kind, std::string_view event, Callback<bool> onFinish) {
    if (!Ports::ads->CanWatchAd(kind)) return false;
    if (IsOnTheHeader(kind)) {
        const AdReward& reward = AdReward::Of(kind);
        if (reward.IsAtLimit()) {
            GUIManager::instance->ShowErrorPopup(Translate(reward.limitTag));
            return false;
        }
    }
    // Reported only after both refusals are ruled out, so a declined tap leaves no event.
    if (!event.empty()) AnalyticsManager::LogGenericEvent(std::string(event));
    Ports::ads->ShowRewardedVideo(kind, std::move(onFinish));
    return true;
}

void Credit(AdRewardsType kind, int amount) {
    AdReward::Of(kind).Credit(amount);
}

void Fly(AdRewardsType kind, int amount, Vec2 start, Action onArrived) {
    // A flight that cannot start (a hidden counter) must not leave the sheet open for good.
    if (!AdReward::Of(kind).Fly(start, amount, onArrived)) onArrived();
    // Has to follow the start of the flight, or the counter would not wait for the first particle.
    GUIManager::instance->PopulateHud();
}

} // namespace RewardedVideo
} // namespace velmora
