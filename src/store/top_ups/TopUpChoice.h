#pragma once

#include <string>

#include "core/analytics/AnalyticsManager.h"

namespace velmora {

/// What a player who lacked a resource did, numbered as analytics takes it.
enum class TopUpChoice { Declined = 0, Paid = 1, WatchedVideo = 3 };

inline void LogTopUpChoice(const std::string& resource, TopUpChoice choice) {
    AnalyticsManager::LogNotEnoughResources(resource, static_cast<int>(choice));
}

} // namespace velmora
