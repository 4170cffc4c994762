#pragma once

#include <map>

#include "base/Json.h"
#include "base/Signal.h"
#include "core/state/records/PopularityStat.h"

namespace velmora {

/// Which stats the lady can afford to train, as the popularity panel's answer and a live event tell.
struct PopularityNotifications {
    struct Training {
        bool canTrainWithPoints = false;
        bool canTrainWithDollars = false;
    };

    /// Reads "notifications", if it is there, and updates the header's badge.
    static void ParseStatsNotifications(const Json& data);

    static inline std::map<PopularityStat::Type, Training> notificationsData;
    static inline Signal<> OnPopularityNotificationHandlers;
};

} // namespace velmora
