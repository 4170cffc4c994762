#pragma once

#include <map>

#include "base/Json.h"
#include "base/Signal.h"
#include "core/state/records/PopularityStat.h"

namespace velmora {

/// The stats as `PlayerData.stats` holds them.
using PopularityStatsTable = std::map<PopularityStat::Type, PopularityStat>;

/// Which stats the lady can afford to train, as the popularity panel's answer and a live event tell, and what the
/// screens that show her stats follow.
struct PopularityNotifications {
    struct Training {
        bool canTrainWithPoints = false;
        bool canTrainWithDollars = false;
    };

    /// Reads "notifications", if it is there, and then tells `OnPopularityNotificationHandlers`.
    static void ParseStatsNotifications(const Json& data);

    static inline std::map<PopularityStat::Type, Training> notificationsData;
    /// The flags have changed: the header's badge and the arena's dots follow them.
    static inline Signal<> OnPopularityNotificationHandlers;
    /// The popularity panel has closed, with her stats as they are now.
    static inline Signal<PopularityStatsTable> OnPopularityCloseEvent;
};

} // namespace velmora
