#pragma once

#include <cstdint>
#include <string>

#include "base/Json.h"
#include "base/Signal.h"
#include "core/ports/Port.h"
#include "core/state/records/AdRewardsType.h"

namespace velmora {

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

/// Rewarded videos, for the layers below the store.
class AdsPort {
public:
    virtual ~AdsPort() = default;

    virtual bool CanWatchAd(AdRewardsType type) { return false; }
    /// The seconds left of the cool-down, or -1 when there is none.
    virtual int64_t TimeToNextWatch(AdRewardsType type) { return -1; }
    virtual int GetRewardAmount(AdRewardsType type) { return 1; }
    /// `onFinishEvent` hears whether the server granted the reward; a video closed early calls nobody.
    virtual void ShowRewardedVideo(AdRewardsType rewardType, Callback<bool> onFinishEvent) {}

    /// Fetches the rewards and limits of a lady.
    virtual void GetAdsData(const std::string& ladyId) {}
    /// Takes rewards and limits that came with another answer.
    virtual void OnGetAdsDataDone(const Json& answer) {}

    virtual void ManageConsent(bool isConsentGiven) {}
    virtual void EditConsent() {}
    virtual void OnApplicationPause(bool isPaused) {}
};

#pragma clang diagnostic pop

namespace Ports {
inline Port<AdsPort> ads;
/// A video has been loaded and can be shown.
inline Signal<> onAdReady;
} // namespace Ports

} // namespace velmora
