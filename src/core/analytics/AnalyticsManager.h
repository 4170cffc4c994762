#pragma once

#include <exception>
#include <string>

#include "core/state/records/AdRewardsType.h"
#include "platform/services/Analytics.h"

namespace velmora {

/// Reports what the player does and what went wrong. Reports to a service that is not ready are dropped.
class AnalyticsManager {
public:
    /// Off silences the events; errors, keys and properties still go out.
    static inline bool ShouldLogAnalytics = true;
    /// Set by the start-up once the analytics and crash-report services are ready.
    static inline bool AnalyticsServiceInitialized = false;

    /// The seconds of this run and of all earlier ones.
    static int GetPlayedTime();
    /// The seconds of this run, with halves going to the even second.
    static int GetSessionTime();

    static void LogCrashReportData(const std::string& key, const std::string& value);
    static void LogError(const std::string& error);
    static void LogException(const std::string& name, const std::string& reason, const std::string& stackTrace = {});
    static void LogException(const std::exception& error);

    /// Also tells the game server which campaign brought the player.
    static void SetPlayerID(const std::string& player_id);
    static void SetUserLevel(int level);
    static void SetPlayerLanguage(const std::string& language);
    static void SetPlayerServerVersion(const std::string& serverVersion);
    static void SetPlayerMusicProperties(bool isMusicEnabled, bool areSoundsEnabled);

    static void LogGenericEvent(const std::string& eventName);
    /// For the analytics service alone.
    static void LogEvent(const std::string& name, const Analytics::Parameters& parameters = {});

    static void LogSceneVisitEvent();
    static void LogSessionTime();
    static void LogTutorialEvent(const std::string& eventName);
    static void LogTutorialCompletedEvent();
    static void LogLevelUpEvent(int level);
    static void LogToggleMusic(bool isEnabled);
    static void LogToggleSounds(bool isEnabled);
    static void LogLocalNoificationOpen(const std::string& notification_id);

    static void LogSuccessfullWatchedAd(AdRewardsType lastWachedAdType);
    static void LogSuccessfullPurchase(double purchaseAmount, const std::string& currency,
                                       const std::string& product_id);
    static void LogVipShopPurchase(const std::string& name, const std::string& pack_id);
    /// Takes the name of the item's appearance type, and its number.
    static void LogBeautySalonBuyItem(const std::string& appearanceType, const std::string& num);
    /// `action` is 0 for declining, 1 for paying or going to the shop, and 3 for watching a video.
    static void LogNotEnoughResources(const std::string& type, int action);
};

} // namespace velmora
