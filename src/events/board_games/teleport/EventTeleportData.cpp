/*
 * Turns the teleport event's server answers into plain data and holds the arithmetic that needs no
 * scene. The parsers read zones and rewards from Json, the grid functions choose a cell's picture
 * and size, and the time functions read countdown seconds and decide whether a free try deserves a
 * notification. Nothing here keeps state, so each result depends on the arguments alone.
 */
#include "events/board_games/teleport/EventTeleportData.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {

EventRewardData EventRewardData::Parse(const Json& reward) {
    // An incomplete reward comes back as the default one, with id 0 and an empty type, so the
    // caller gets a value either way.
    if (!reward.Has("id") || !reward.Has("type")) return {};
    return {.id = reward.At("id").AsInt(), .type = reward.At("type").Text(), .color = reward["color"].Text()};
}

EventTeleportZoneData EventTeleportZoneData::Parse(const Json& zone) {
    EventTeleportZoneData data{.id = zone.At("id").AsInt(),
                               .event_id = zone.At("event_id").AsInt(),
                               .duration = zone.At("duration").AsInt(),
                               .position_price = zone.At("position_price").AsInt(),
                               .position_free_interval = zone.At("position_free_interval").AsInt(),
                               .title = zone["title"].Text()};
    if (zone["rewards"].IsList()) {
        // An incomplete reward still takes its place in the list, so the size of `rewards` equals
        // the number of entries sent.
        for (const Json& reward : zone["rewards"].Items()) data.rewards.push_back(EventRewardData::Parse(reward));
    }
    // Either the reward itself, or a list whose first element it is.
    const Json& final = zone["final_reward"];
    // An empty list matches neither branch and leaves the default final reward.
    if (final.IsList() && !final.Items().empty()) data.final_reward = EventRewardData::Parse(final.Items().front());
    if (final.IsObject()) data.final_reward = EventRewardData::Parse(final);
    return data;
}

namespace TeleportGrid {

// The content decides first, then the two flags. A reward goes from 0 to 1 when revealed and to 2
// once opened, while an empty position that is revealed shows 4 unopened and 3 opened.
int CellState(int content, bool opened, bool revealed) {
    switch (content) {
        case TELEPORT_POSITION_EMPTY:
            if (!revealed) return 0;
            return opened ? 3 : 4;
        case TELEPORT_POSITION_REWARD:
            if (opened) return 2;
            return revealed ? 1 : 0;
        case TELEPORT_POSITION_NEXT_TO_REWARD:
            if (opened) return revealed ? 3 : 0;
            return revealed ? 1 : 0;
        default: return !opened && revealed ? 1 : 0;
    }
}

// Each direction sets a limit only when the default cells would overflow it, and the smaller limit
// becomes the side of a square. With cells of 100 by 100 in an area of 500 by 400, 5 rows and 10
// columns give limits of 80 and 50, so the cell is 50 by 50.
Vec2 CellSize(Vec2 defaultSize, Vec2 largest, int rows, int columns) {
    std::optional<float> rowLimit;
    std::optional<float> columnLimit;
    if (rows > 0 && defaultSize.y * static_cast<float>(rows) > largest.y)
        rowLimit = largest.y / static_cast<float>(rows);
    if (columns > 0 && defaultSize.x * static_cast<float>(columns) > largest.x)
        columnLimit = largest.x / static_cast<float>(columns);
    // An area without height or width would shrink the cells to nothing, so such a limit is
    // dropped.
    if (rowLimit && *rowLimit <= 0) rowLimit.reset();
    if (columnLimit && *columnLimit <= 0) columnLimit.reset();
    if (rowLimit && columnLimit) {
        const float side = std::min(*rowLimit, *columnLimit);
        return {side, side};
    }
    if (rowLimit) return {*rowLimit, *rowLimit};
    if (columnLimit) return {*columnLimit, *columnLimit};
    return defaultSize;
}

} // namespace TeleportGrid

std::optional<double> ReadTeleportSeconds(const Json& value) {
    if (!value.HasValue()) return std::nullopt;
    std::string text = value.Text();
    std::ranges::replace(text, ',', '.');
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text has to be a number: "12,5" gives 12.5, but "12s" gives none.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(seconds) || seconds == 0)
        return std::nullopt;
    return seconds;
}

std::optional<int> FreeTryNotificationSeconds(double now, double timeToNext, double timeLeft,
                                              int timeLeftUntilEndOfEvent) {
    // Both moments use 0 for "none", so they are tested before they are compared.
    if (timeToNext == 0 || timeLeft == 0 || timeToNext >= timeLeft) return std::nullopt;
    // The fraction is cut off: a free try at 130.9 seen from 100 is 30 seconds away.
    const int seconds = static_cast<int>(timeToNext - now);
    if (seconds >= timeLeftUntilEndOfEvent) return std::nullopt;
    return seconds;
}

bool IsNotEnoughCredits(const Json& answer) {
    return answer["code"].Text() == "not_enough_credits";
}

} // namespace velmora
