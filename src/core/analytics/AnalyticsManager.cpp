/*
 * Passes events, user properties and error reports on to the platform's analytics, crash-report
 * and attribution services. Events go through Send, which drops them when logging is off or the
 * receiver isn't ready; nothing is queued for later. Properties and errors bypass the logging
 * switch and depend on the initialized flag alone, apart from a few calls that go out regardless.
 * One event often goes to several receivers under different names or parameter keys, so a change
 * to one call doesn't carry over to the others.
 */
#include "core/analytics/AnalyticsManager.h"

#include <cmath>

#include "base/EnumNames.h"
#include "base/Log.h"
#include "core/analytics/AttributionScript.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/services/CrashReports.h"
#include "platform/services/SocialSignIn.h"

namespace velmora {
namespace {

using Receiver = Analytics::Receiver;

bool IsReady(Receiver receiver) {
    // Only the Service receiver waits for the start-up flag; the others count as ready from the
    // beginning.
    return receiver != Receiver::Service || AnalyticsManager::AnalyticsServiceInitialized;
}

void Send(Receiver receiver, const std::string& name, const Analytics::Parameters& parameters = {}) {
    if (!AnalyticsManager::ShouldLogAnalytics || !IsReady(receiver)) return;
    Platform::Current().analytics.LogEvent(receiver, name, parameters);
}

void SendToInitializedSocial(const std::string& name, const Analytics::Parameters& parameters = {}) {
    // Adds the check that IsReady doesn't make for the Social receiver.
    if (Platform::Current().social.IsInitialized()) Send(Receiver::Social, name, parameters);
}

void SendWithPlayedTime(const std::string& name) {
    // Both receivers get the played seconds, but under their own keys: "start_date" for Service
    // and "time" for Engine.
    Send(Receiver::Service, name, {{"start_date", AnalyticsManager::GetPlayedTime()}});
    Send(Receiver::Engine, name, {{"time", AnalyticsManager::GetPlayedTime()}});
}

void SetProperty(const std::string& name, const std::string& value) {
    // A value set too early is dropped rather than kept, so it has to be set again once the
    // service is ready.
    if (IsReady(Receiver::Service)) Platform::Current().analytics.SetUserProperty(name, value);
}

/// A property that also goes with every crash report, ready or not.
void SetPropertyAndCrashMetadata(const std::string& name, const std::string& value) {
    SetProperty(name, value);
    Platform::Current().crashReports.SetCustomKey(name, value);
}

} // namespace

int AnalyticsManager::GetSessionTime() {
    // Under the default rounding mode, 2.5 seconds give 2 and 3.5 give 4.
    return static_cast<int>(std::nearbyint(Platform::Current().clock.Now()));
}

int AnalyticsManager::GetPlayedTime() {
    // The preference holds the earlier runs: 100 stored seconds and 20 in this run give 120. This
    // class only reads it.
    return GetSessionTime() + Platform::Current().preferences.GetInt("played_time");
}

void AnalyticsManager::LogCrashReportData(const std::string& key, const std::string& value) {
    if (AnalyticsServiceInitialized) Platform::Current().crashReports.SetCustomKey(key, value);
}

void AnalyticsManager::LogError(const std::string& error) {
    // The local log gets the error even while the crash reports aren't ready.
    Log::Error("{}", error);
    if (AnalyticsServiceInitialized) Platform::Current().crashReports.Log(error);
}

void AnalyticsManager::LogException(const std::string& name, const std::string& reason, const std::string& stackTrace) {
    if (AnalyticsServiceInitialized)
        Platform::Current().crashReports.ReportError(name + "\n" + reason + "\n" + stackTrace);
}

void AnalyticsManager::LogException(const std::exception& error) {
    if (AnalyticsServiceInitialized) Platform::Current().crashReports.ReportError(error.what());
}

void AnalyticsManager::SetPlayerID(const std::string& player_id) {
    Platform& platform = Platform::Current();
    // These two ids need the initialized services, whereas the crash-report keys and the
    // attribution id below are set in any case.
    if (AnalyticsServiceInitialized) {
        platform.crashReports.SetUserId(player_id);
        platform.analytics.SetUserId(Receiver::Service, player_id);
    }
    SetPropertyAndCrashMetadata("player_id", player_id);
    // Comes from the global server data, which must therefore be filled before this call.
    SetPropertyAndCrashMetadata("country_code", ServerData.country_code);
    platform.analytics.SetUserId(Receiver::Attribution, player_id);
    // Reports the id held in PlayerData, not the `player_id` passed in, so the player's data must
    // be in place by now.
    AttributionScript::ReportInstallSource();
}

void AnalyticsManager::SetUserLevel(int level) {
    SetPropertyAndCrashMetadata("player_level", std::to_string(level));
}

void AnalyticsManager::SetPlayerLanguage(const std::string& language) {
    SetProperty("Language", language);
}

void AnalyticsManager::SetPlayerServerVersion(const std::string& serverVersion) {
    SetProperty("ServerVersion", serverVersion);
}

void AnalyticsManager::SetPlayerMusicProperties(bool isMusicEnabled, bool areSoundsEnabled) {
    SetProperty("music_enabled", isMusicEnabled ? "True" : "False");
    SetProperty("sounds_enabled", areSoundsEnabled ? "True" : "False");
}

void AnalyticsManager::LogGenericEvent(const std::string& eventName) {
    Send(Receiver::Service, eventName);
    Send(Receiver::Engine, eventName);
}

void AnalyticsManager::LogEvent(const std::string& name, const Analytics::Parameters& parameters) {
    Send(Receiver::Service, name, parameters);
}

void AnalyticsManager::LogSceneVisitEvent() {
    const std::string scene = Scenes::Current().ActiveName();
    Send(Receiver::Service, "SceneVisit", {{"item_name", scene}});
    Send(Receiver::Engine, "screen_visit", {{"screen_name", scene}});
}

void AnalyticsManager::LogSessionTime() {
    // Read once, so that the receivers get the same number.
    const int seconds = GetSessionTime();
    Send(Receiver::Service, "SessionLength", {{"end_date", seconds}});
    Send(Receiver::Engine, "SessionLength", {{"seconds", seconds}});
    SendToInitializedSocial("SessionLength", {{"seconds", seconds}});
}

void AnalyticsManager::LogTutorialEvent(const std::string& eventName) {
    // The test id is part of the name, so each variant is counted apart: with test id 2,
    // "CreateLady" goes out as "Tutorial_2_CreateLady" and, being a milestone, also as
    // "Tutorial_CreateLady".
    LogGenericEvent(fmt::format("Tutorial_{}_{}", PlayerData.aBCTutorialTestId, eventName));
    // The milestones are also counted across the variants.
    if (eventName == "CreateLady" || eventName == "Mall_BuyClothes_200052" || eventName == "DailyQuests_200089") {
        LogGenericEvent("Tutorial_" + eventName);
    }
}

void AnalyticsManager::LogTutorialCompletedEvent() {
    // Send would drop the events by itself; returning here also holds back the property, which
    // SetProperty would set even with logging off.
    if (!ShouldLogAnalytics) return;
    SetProperty("tutorial_finish", "true");
    Send(Receiver::Service, "tutorial_complete", {{"start_date", GetPlayedTime()}});
    Send(Receiver::Engine, fmt::format("Tutorial_Completed_{}", PlayerData.aBCTutorialTestId),
         {{"time", GetPlayedTime()}});
    SendToInitializedSocial("fb_mobile_tutorial_completion");
    Send(Receiver::Attribution, "af_tutorial_completion");
    Send(Receiver::Attribution, "tutorial_complete");
}

void AnalyticsManager::LogLevelUpEvent(int level) {
    const std::string levelText = std::to_string(level);
    SendWithPlayedTime("LevelUp_" + levelText);
    Send(Receiver::Service, "level_up", {{"level", level}});
    SendToInitializedSocial("fb_mobile_level_achieved", {{"level", level}});
    Send(Receiver::Attribution, "af_level", {{"af_level", levelText}});
    // These levels also get an event name of their own: level 10 sends Attribution both "af_level"
    // and "level_10", while level 11 sends just "af_level".
    if (level == 5 || level == 10 || level == 15 || level == 20) {
        Send(Receiver::Attribution, "level_" + levelText, {{"af_level", levelText}});
    }
}

void AnalyticsManager::LogToggleMusic(bool isEnabled) {
    SendWithPlayedTime(isEnabled ? "Music_Enabled" : "Music_Disabled");
}

void AnalyticsManager::LogToggleSounds(bool isEnabled) {
    SendWithPlayedTime(isEnabled ? "Sounds_Enabled" : "Sounds_Disabled");
}

void AnalyticsManager::LogLocalNoificationOpen(const std::string& notification_id) {
    LogGenericEvent("notification_open_" + notification_id);
}

void AnalyticsManager::LogSuccessfullWatchedAd(AdRewardsType lastWachedAdType) {
    LogEvent(fmt::format("AdWatched_{}", EnumName(lastWachedAdType)));
}

void AnalyticsManager::LogSuccessfullPurchase(double purchaseAmount, const std::string& currency,
                                              const std::string& product_id) {
    Send(Receiver::Engine, "transaction",
         {{"product_id", product_id}, {"amount", purchaseAmount}, {"currency", currency}});
    Send(Receiver::Social, "fb_mobile_purchase", {{"amount", purchaseAmount}, {"currency", currency}});
    // The amount goes to Attribution as text, whereas Engine and Social get it as a number.
    Send(Receiver::Attribution, "af_purchase",
         {{"af_currency", currency}, {"af_revenue", fmt::to_string(purchaseAmount)}, {"af_content_id", product_id}});
}

void AnalyticsManager::LogVipShopPurchase(const std::string& name, const std::string& pack_id) {
    // Taken once, so that both events carry the same time even if a second passes between them.
    const int time = GetPlayedTime();
    Send(Receiver::Service, "VipShopPurchase", {{"item_name", name}, {"item_id", pack_id}, {"start_date", time}});
    Send(Receiver::Engine, "VipShopPurchase", {{"name", name}, {"pack_id", pack_id}, {"time", time}});
}

void AnalyticsManager::LogBeautySalonBuyItem(const std::string& appearanceType, const std::string& num) {
    const int time = GetPlayedTime();
    Send(Receiver::Service, "BeautySalon_BuyItem",
         {{"item_category", appearanceType}, {"item_id", num}, {"start_date", time}});
    Send(Receiver::Engine, "BeautySalon_BuyItem", {{"name", appearanceType}, {"pack_id", num}, {"time", time}});
}

void AnalyticsManager::LogNotEnoughResources(const std::string& type, int action) {
    // The type becomes part of the event name, so each type is counted as its own event; the
    // action travels under a different key for each receiver.
    const std::string name = "NotEnought_" + type;
    Send(Receiver::Service, name, {{"item_id", action}});
    Send(Receiver::Engine, name, {{"action", action}});
    Send(Receiver::Social, name, {{"fb_content_type", action}});
}

} // namespace velmora
