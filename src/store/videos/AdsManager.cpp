/*
 * Connects the platform's video service with the server's limits and rewards. OnCreate fills in
 * default limits and starts the service, whose signals then drive the loading of videos. A watch
 * goes from ShowRewardedVideo, by way of the consent popup if need be, to the service; its reward
 * signal sends a signed claim, and the answer updates the limits before the caller hears the
 * result. The kind, player and callback of the current video are kept in members between those
 * steps.
 */
#include "store/videos/AdsManager.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Utilities.h"
#include "engine/Random.h"
#include "notices/consents/AdsConsentPopup.h"
#include "platform/Platform.h"
#include "platform/services/RewardedVideo.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

RewardedVideo& Service() {
    return Platform::Current().video;
}

void ReportFailure(const std::string& failure) {
    Log::Warning("{}", failure);
    AnalyticsManager::LogError(failure);
}

/// The server believes a claim whose hash it can make from the key that it shares with the game.
PostFields SignedClaim(const std::string& playerId, std::string_view rewardType) {
    constexpr char kSource[] = "2";
    const std::string salt =
        Utilities::Md5Sum(fmt::format("{}{}", Utilities::GetUnixTimestamp(), Random::Range(0.0f, 10000.0f)));
    const std::string& key = Platform::Current().settings.rewardHashKey;
    // The hash joins player, kind, source, salt and key in exactly this order. The key goes into
    // the hash alone and isn't among the posted fields.
    return {{"player_id", playerId},
            {"source", kSource},
            {"salt", salt},
            {"reward_type", rewardType},
            {"hash", Utilities::Md5Sum(fmt::format("{}{}{}{}{}", playerId, rewardType, kSource, salt, key))}};
}

} // namespace

REGISTER_COMPONENT(AdsManager);

void AdsManager::OnCreate() {
    instance = this;
    Ports::ads.Bind(this, *this);
    // Each kind up to GenericReward gets an entry, because the lookups use at(), which throws for
    // a missing one. A kind numbered after GenericReward would be left out.
    for (int kind = 0; kind <= static_cast<int>(AdRewardsType::GenericReward); ++kind) {
        PlayerAds[AdRewardsType{kind}] = AdData::Default(AdRewardsType{kind});
    }

    AnalyticsManager::LogCrashReportData("ads_init", "start");
    // The service starts ahead of the sign-in, and must not take consent for given.
    AdsConsentPopup::InitializePlayerPrefs();
    Service().SetConsent(PlayerData.isAdsConsentAccepted);
    Service().SetMetaData("do_not_sell", "true");
    ListenToService();
    // Starting comes last, so that consent is set and the signals are connected before the service
    // can report anything.
    Service().Start(Platform::Current().settings.mediationAppKey);
}

void AdsManager::ListenToService() {
    RewardedVideo& service = Service();
    service.onStarted.Connect(this, &AdsManager::OnServiceStarted);
    service.onReady.Connect(this, [this] {
        isAdLoadedAndReady = true;
        Ports::onAdReady();
    });
    service.onRewarded.Connect(this, &AdsManager::OnRewarded);
    // However a video ends, the offer that stays on screen needs the next one.
    service.onClosed.Connect(this, [] { Service().Load(); });
    service.onShowFailed.Connect(this, [](const std::string& error) {
        ReportFailure("Ad failed to show: " + error);
        Service().Load();
    });
    service.onUnavailable.Connect(this, [] { ReportFailure("Ad failed to show: Ad Unavailable"); });
    service.onLoadFailed.Connect(this, [this](const std::string& error) {
        // ShowIfReady goes by this flag, so after a failed load it shows nothing until onReady
        // sets the flag again.
        isAdLoadedAndReady = false;
        ReportFailure("Ad failed to load: " + error);
    });
}

void AdsManager::OnServiceStarted() {
    AnalyticsManager::LogCrashReportData("ads_init", "done");
    isInitialized = true;
    // This is the first load. Later ones follow a video that closed or failed to show, or a
    // CanWatchAd that finds none available.
    Service().Load();
}

void AdsManager::ManageConsent(bool isConsentGiven) {
    Service().SetConsent(isConsentGiven);
}

void AdsManager::EditConsent() {
    AdsConsentPopup::Instance()->Show(AdsConsentPopup::ConsentType::AdsConsent);
}

void AdsManager::OnApplicationPause(bool isPaused) {
    Service().OnApplicationPause(isPaused);
}

// Limits

void AdsManager::GetAdsData(const std::string& ladyId) {
    WebCom::instance->Request(this, "ads/data", {{"lady_id", ladyId}}, &AdsManager::OnGetAdsDataDone);
}

void AdsManager::OnGetAdsDataDone(const Json& answer) {
    for (const auto& [id, record] : answer["lady_ads"].Members()) {
        for (auto& [type, data] : PlayerAds) {
            // Records are matched by the server's spelling of the kind, not by their id. A kind
            // without a record keeps its limits, and a record of an unknown kind is ignored.
            if (data.ServerText() == record.TryGetString("type")) data.Read(record);
        }
    }
}

bool AdsManager::CanWatchAd(AdRewardsType type) {
    // The limits are checked first, so a kind that is cooling down neither logs an error nor asks
    // for a load. A wait of 0 still refuses; only -1 passes.
    if (TimeToNextWatch(type) >= 0) return false;
    if (!isInitialized) {
        AnalyticsManager::LogError("Failed to Initialize Ads");
        return false;
    }
    if (Service().IsAvailable()) return true;
    Log::Info("Ad not loaded yet");
    Service().Load();
    return false;
}

// Watching

void AdsManager::ShowRewardedVideo(AdRewardsType rewardType, Callback<bool> onFinishEvent) {
    // These three are stored before the consent popup can delay the video, and OnRewarded reads
    // them later. The player's id is copied so that the claim names whoever started the video,
    // even if PlayerData changes meanwhile.
    currentPlayerId = PlayerData.playerId;
    onAdWatchFinish = std::move(onFinishEvent);
    lastWachedAdType = rewardType;
    if (PlayerData.isFirstAdConsentShown) return ShowIfReady();
    AdsConsentPopup::Instance()->Show(AdsConsentPopup::ConsentType::AdsConsent, {this, &AdsManager::ShowIfReady});
}

void AdsManager::ShowIfReady() {
    if (isAdLoadedAndReady) Service().Show();
}

// The claim carries its own kind and caller, since the next video may start before it is answered.
void AdsManager::OnRewarded() {
    const AdRewardsType type = lastWachedAdType;
    // The exchange leaves the member empty, so this callback belongs to this claim alone and a
    // later reward signal can't call it again.
    WebCom::instance->Request(this, "ads/watched", SignedClaim(currentPlayerId, PlayerAds.at(type).ServerText()),
                              [this, type, onFinish = std::exchange(onAdWatchFinish, {})](const Json& answer) {
                                  OnRewardAddedDone(answer, type, onFinish);
                              });
    AnalyticsManager::LogSuccessfullWatchedAd(type);
}

void AdsManager::OnRewardAddedDone(const Json& answer, AdRewardsType type, const Callback<bool>& onFinish) {
    if (!answer.IsObject()) return;
    if (type == AdRewardsType::dailywheelspin) {
        // The wheel gets the whole answer, accepted or not. Its entry in PlayerAds isn't touched,
        // which fits TimeToNextWatch, where this kind has no wait.
        OnAdWatchedAction(answer);
        if (IsAccepted(answer)) GUIManager::instance->GetNotificationsFlags();
        return;
    }

    AdData& data = PlayerAds.at(type);
    if (IsAccepted(answer)) {
        // If the server sends no time, the watch counts from now, so the cooldown still begins.
        data.watchedAtTimestamp = answer.TryGetInt("watched_at", ServerTime::GetTime());
        data.currentWatchedCount = answer.TryGetInt("total_watches");
    } else if (IsRefusal(answer)) {
        ShowMessage(answer);
        // The server tells how much of the wait is left, while AdData stores when the last watch
        // was, so the value is converted. Without the field, the known time stays as it is.
        if (answer.Has("cooldown")) data.SetWatchedTimeByCooldownLeft(answer.TryGetInt("cooldown"));
    }
    // The warning is looked for whatever the outcome, so an accepted claim can bring one too.
    if (const std::string warning = answer.TryGetString("energy_warning_message"); !warning.empty()) {
        GUIManager::instance->ShowErrorPopup(warning);
    }
    // This comes last, so that a caller who asks for the limits again sees the updated ones.
    onFinish(IsAccepted(answer));
}

} // namespace velmora
