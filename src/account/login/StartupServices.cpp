/*
 * Starts crash reports, push messages and remote configuration, and settles which tutorial variant
 * a first run gets. The dependency check leads to the defaults, then the fetch, the activation and
 * `OnRemoteConfigFetched`. Meanwhile `SettleVariant` waits for that result or for a deadline. The
 * two meet in `isABCTestIdSet`: whichever sets it first decides.
 */
#include "account/login/StartupServices.h"

#include "base/Errors.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/ports/NotificationsPort.h"
#include "core/state/PlayerData.h"
#include "platform/Platform.h"
#include "platform/services/Attribution.h"
#include "platform/services/CrashReports.h"
#include "platform/services/PushMessages.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ServiceCheck.h"

namespace velmora {
namespace {

// Names the variant both in the defaults and when it is read, so the two must agree. The device
// stores the settled value under the separate key "tutorial_ab_test".
constexpr char kVariantKey[] = "tutorial_ab_test_2";
constexpr std::chrono::hours kCacheExpiry{4};

} // namespace

REGISTER_COMPONENT(StartupServices);

void StartupServices::Start() {
    // `Start` runs again when `Login` starts over, so the callbacks below are bound to the renewed
    // attempt.
    attempt.Renew();
    Guarded("the start of the outside services", [this] {
        Platform& platform = Platform::Current();
        platform.crashReports.SetCollectionEnabled(true);
        platform.serviceCheck.CheckDependencies(
            {attempt, [this](bool areAvailable) { OnDependenciesChecked(areAvailable); }});
    });
}

void StartupServices::OnDependenciesChecked(bool areAvailable) {
    if (!areAvailable) {
        Log::Error("The outside services are not available");
        // Reported as a failed fetch, so that a waiting first run gets the default variant without
        // sitting out the timeout.
        return OnRemoteConfigFetched(false);
    }
    Platform& platform = Platform::Current();
    // Both handlers are connected before `Start`, so that a token or message arriving right away
    // finds them.
    platform.push.onTokenReceived.Connect(attempt, [this](const std::string& token) { OnTokenReceived(token); });
    platform.push.onMessageReceived.Connect(attempt, [this](const PushMessage& sent) { OnMessageReceived(sent); });
    platform.push.Start();
    AnalyticsManager::AnalyticsServiceInitialized = true;
    // The fetch begins from the callback, once the defaults are in place.
    platform.remoteConfig.SetDefaults({{kVariantKey, kDefaultVariant}}, {this, &StartupServices::FetchRemoteConfig});
}

// The tutorial's variant

void StartupServices::FetchRemoteConfig() {
    const auto activate = [this](bool wasFetched) {
        if (wasFetched) {
            // Fetched values are read only after activation, hence the second callback.
            Platform::Current().remoteConfig.Activate({this, [this] { OnRemoteConfigFetched(true); }});
        } else {
            Log::Warning("The remote configuration could not be fetched");
            OnRemoteConfigFetched(false);
        }
    };
    Platform::Current().remoteConfig.Fetch(kCacheExpiry, {this, activate});
}

void StartupServices::OnRemoteConfigFetched(bool succeeded) {
    // Without a first run waiting, this returns before touching the flag. Otherwise `exchange`
    // sets it and returns its old value, so only the first result counts and later ones are
    // dropped.
    if (!wantsVariant || std::exchange(isABCTestIdSet, true)) return;
    PlayerData.aBCTutorialTestId =
        succeeded ? static_cast<int>(Platform::Current().remoteConfig.GetLong(kVariantKey)) : kDefaultVariant;
    if (succeeded) AnalyticsManager::LogTutorialEvent("Start");
}

void StartupServices::WaitForABCTestValue(Action onSettled) {
    // Set before the routine starts, since results are ignored until a variant is wanted.
    wantsVariant = true;
    StartRoutine(SettleVariant(std::move(onSettled)));
}

Routine StartupServices::SettleVariant(Action onSettled) {
    const double deadline = Time::RealSinceStart() + RemoteConfigTimeoutSeconds;
    co_await Until([this, deadline] { return isABCTestIdSet || Time::RealSinceStart() >= deadline; });
    // After a timeout this shuts out a late result, which could otherwise change the variant after
    // it was stored.
    isABCTestIdSet = true;

    Preferences& preferences = Platform::Current().preferences;
    // A variant already stored on the device is not overwritten.
    if (!preferences.HasKey("tutorial_ab_test")) {
        preferences.SetInt("tutorial_ab_test", PlayerData.aBCTutorialTestId);
        preferences.Save();
    }
    LogTutorialStartOnce();
    onSettled();
}

void StartupServices::LogTutorialStartOnce() {
    // `exchange` returns the old value: false at the first call, which logs, and true at later
    // ones. The header's tap in `LoginTabs` shares this guard.
    if (!std::exchange(abcStartEventSend, true)) AnalyticsManager::LogTutorialEvent("Start");
}

// Push messages

void StartupServices::OnTokenReceived(const std::string& token) {
    Platform::Current().attribution.SetUninstallToken(token);
    Ports::notifications->CheckForNotificationData();
}

void StartupServices::OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message from: {}", message.from);
    // Messages without an "open" entry leave the remembered action unchanged.
    if (message.data.contains("open")) StaticData.NotificationClicksAction = message.data.at("open");
}

} // namespace velmora
