/*
 * Replaces the shared training flags with those of an answer, then signals the listeners once all
 * are stored. An answer without "notifications" keeps the old flags and raises no signal.
 */
#include "core/state/records/PopularityNotifications.h"

#include "core/state/StaticData.h"

namespace velmora {

void PopularityNotifications::ParseStatsNotifications(const Json& data) {
    const Json& notifications = data["notifications"];
    if (notifications.IsAbsent()) return;

    StaticData.hasPopularityAction = notifications.TryGetBool("has_main_notification");
    // Stats that the new answer leaves out lose their old flags.
    notificationsData.clear();
    for (const auto& [stat, flags] : notifications["has_stat_notification"].Members()) {
        notificationsData[PopularityStat::StringToType(stat)] = {flags.TryGetBool("fashion_points"),
                                                                 flags.TryGetBool("dollars")};
    }
    OnPopularityNotificationHandlers();
}

} // namespace velmora
