/*
 * Reads the boyfriend's record from the server's answer, and derives two things for display: the
 * face that fits his happiness, and a time told in a single unit.
 */
#include "home/boyfriend/records/BoyfriendData.h"

#include <cmath>

#include "core/state/AnswerReads.h"

namespace velmora {

BoyfriendData BoyfriendData::Parse(const Json& answer) {
    return {
        .Id = answer.TryGetInt("id"),
        .Name = PlayerText(answer["name"]),
        .Status = static_cast<EngagementStatus>(answer.TryGetInt("status_engagement")),
        .BonusType = answer.TryGetString("bonus_type"),
        .EngagementBonus = answer.TryGetInt("bonus_popularity_engaged"),
        .Happiness = answer.TryGetInt("happiness"),
        .HappinessProgress = answer.TryGetFloat("happiness_progress"),
        .GiftScore = answer.TryGetInt("gift_score"),
        .GiftScoreGoal = answer.TryGetInt("gift_goal"),
        .GiftProgress = answer.TryGetInt("progress"),
        .timeSinceEngaged = answer.TryGetLong("time_since_engaged"),
    };
}

// With 5 faces, a progress of 60 gives 0.6 * 4 = 2.4, so index 2. Progress at or below 0 gives the
// first face, and above the goal the last.
int BoyfriendData::SmileIndex(int smileCount) const {
    // With 6 faces, a progress of 50 gives 2.5, which becomes 2.
    const float share = HappinessProgress > 0 ? std::min(HappinessProgress / HappinessGoal, 1.0f) : 0;
    // A half goes to the even neighbour.
    return static_cast<int>(std::lrint(share * (smileCount - 1)));
}

RoundedDuration RoundedDuration::Of(double seconds) {
    // Must run from longest to shortest, as the first unit that fits is taken. 90000 seconds are 1
    // day, and 7199 are 1 hour, since the rest is dropped.
    constexpr std::array<std::pair<int, const char*>, 3> kUnits{
        {{86400, "global_time_days"}, {3600, "global_time_hours"}, {60, "global_time_minutes"}}};
    for (const auto& [length, tag] : kUnits) {
        if (seconds >= length) return {std::llround(std::floor(seconds / length)), tag};
    }
    // A couple engaged this very moment has been so for a second, not for none.
    return {std::max<int64_t>(1, std::llround(std::floor(seconds))), "global_time_seconds"};
}

std::string RoundedDuration::SingleUnitTag() const {
    return unitTag.ends_with('s') ? unitTag.substr(0, unitTag.size() - 1) : unitTag;
}

} // namespace velmora
