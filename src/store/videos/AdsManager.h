#pragma once

#include <map>
#include <string>

#include "core/ports/AdsPort.h"
#include "engine/scene/Component.h"
#include "store/videos/AdData.h"

namespace velmora {

/// Shows rewarded videos within the server's limits and claims their rewards. `Ports::onAdReady` tells of a loaded one.
class AdsManager : public Component, public AdsPort {
public:
    static inline Ref<AdsManager> instance;

    /// The video service has reported that it runs.
    bool IsInitialized() const { return isInitialized; }

    /// Also has a video loaded when that is all that is missing.
    bool CanWatchAd(AdRewardsType type) override;
    int64_t TimeToNextWatch(AdRewardsType type) override { return PlayerAds.at(type).TimeToNextWatch(); }
    int GetRewardAmount(AdRewardsType type) override { return PlayerAds.at(type).rewardAmount; }
    void ShowRewardedVideo(AdRewardsType rewardType, Callback<bool> onFinishEvent) override;

    void GetAdsData(const std::string& ladyId) override;
    void OnGetAdsDataDone(const Json& answer) override;

    void ManageConsent(bool isConsentGiven) override;
    void EditConsent() override;
    void OnApplicationPause(bool isPaused) override;

    std::map<AdRewardsType, AdData> PlayerAds;
    /// Set by the daily wheel. It gets the server's answer to a `dailywheelspin` video, in place of `onFinishEvent`.
    Callback<Json> OnAdWatchedAction;

private:
    void OnCreate() override;
    void ListenToService();
    void OnServiceStarted();
    void ShowIfReady();
    void OnRewarded();
    void OnRewardAddedDone(const Json& answer, AdRewardsType type, const Callback<bool>& onFinish);

    Callback<bool> onAdWatchFinish;
    AdRewardsType lastWachedAdType = AdRewardsType::GenericReward;
    std::string currentPlayerId;
    bool isInitialized = false;
    bool isAdLoadedAndReady = false;
};

} // namespace velmora
