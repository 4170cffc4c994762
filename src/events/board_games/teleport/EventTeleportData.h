#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Json.h"

namespace velmora {

/// One reward of a zone, as the zone list names it.
struct EventRewardData {
    int id = 0;
    std::string type;
    std::string color;

    /// Reads nothing unless both "id" and "type" are there.
    static EventRewardData Parse(const Json& reward);
};

/// A zone of the teleport event, from the "zones" of its data.
struct EventTeleportZoneData {
    int id = 0;
    int event_id = 0;
    int duration = 0;
    int position_price = 0;
    int position_free_interval = 0;
    std::string title;
    std::vector<EventRewardData> rewards;
    EventRewardData final_reward;

    static EventTeleportZoneData Parse(const Json& zone);
};

/// What a grid position holds, and how it is drawn.
namespace TeleportGrid {

constexpr int TELEPORT_POSITION_EMPTY = 0;
constexpr int TELEPORT_POSITION_REWARD = 1;
constexpr int TELEPORT_POSITION_NEXT_TO_REWARD = 2;

/// The picture of a position, 0 to 4; only 0 and 1 can be tapped.
int CellState(int content, bool opened, bool revealed);
/// The side of a cell, so that `rows` by `columns` of them fit in `largest`.
Vec2 CellSize(Vec2 defaultSize, Vec2 largest, int rows, int columns);

} // namespace TeleportGrid

/// Whether a refused answer says that her diamonds do not cover the price.
bool IsNotEnoughCredits(const Json& answer);

/// Seconds as the zone answers send them: a decimal, where "," counts as "."; none for a missing or "0" value.
std::optional<double> ReadTeleportSeconds(const Json& value);

/// The whole seconds until a free try worth a notification: one that comes before the zone and the event end.
std::optional<int> FreeTryNotificationSeconds(double now, double timeToNext, double timeLeft,
                                              int timeLeftUntilEndOfEvent);

} // namespace velmora
