#pragma once

#include <string>

#include "events/seasons/records/FashionSeasonsRewardData.h"
#include "events/seasons/records/SeasonEnums.h"

namespace velmora {

/// One of the day's quests.
struct DailyQuestData {
    static DailyQuestData Parse(const Json& record);

    /// Also fixes where the quest's button leads.
    std::string id;
    /// "4" for a normal quest, "13" for a special one.
    std::string type;
    DailyQuestStatus status = DailyQuestStatus::Inactive;
    std::string title;
    int currentScore = 0;
    int requiredScore = 0;
    /// Its `amount` is the keys that the quest gives.
    FashionSeasonsRewardData rewardData;
};

} // namespace velmora
