#pragma once

#include <string>

#include "base/Json.h"
#include "core/state/PlayerData.h"

namespace velmora {

/// The lady's boyfriend, fiancé or husband, as "boyfriend/get/my" tells of him.
struct BoyfriendData {
    static constexpr float HappinessGoal = 100;

    static BoyfriendData Parse(const Json& answer);

    bool IsEngaged() const { return Status >= EngagementStatus::IsEngaged; }
    /// He has given all his gifts and will never propose, so it is time to move on.
    bool IsComplete() const { return Status == EngagementStatus::CantEngage && GiftScore == GiftScoreGoal; }
    /// Which of that many faces, from sad to happy, is his.
    int SmileIndex(int smileCount) const;

    int Id = 0;
    /// With HTML entities.
    std::string Name;
    EngagementStatus Status = EngagementStatus::CantEngage;
    /// The stat that he raises; once engaged he raises them all, by `EngagementBonus` percent.
    std::string BonusType;
    int EngagementBonus = 0;

    int Happiness = 0;
    float HappinessProgress = 0;
    int GiftScore = 0;
    int GiftScoreGoal = 0;
    /// The number of gift levels that have been reached.
    int GiftProgress = 0;

    /// In seconds.
    int64_t timeSinceEngaged = 0;
};

/// A length of time in the largest unit of which it has a whole one, and never less than a second.
struct RoundedDuration {
    static RoundedDuration Of(double seconds);

    /// The tag of one such unit, "global_time_day" for "global_time_days". It is a text of our own: a server
    /// without it has one unit told as several are.
    std::string SingleUnitTag() const;

    int64_t count = 0;
    std::string unitTag;
};

} // namespace velmora
