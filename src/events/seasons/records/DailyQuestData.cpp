/*
 * Turns one server record into a quest, with its scores taken from the nested "progress" and its
 * reward from a list.
 */
#include "events/seasons/records/DailyQuestData.h"

namespace velmora {

DailyQuestData DailyQuestData::Parse(const Json& record) {
    DailyQuestData quest;
    quest.id = record.TryGetString("id");
    quest.type = record.TryGetString("type");
    quest.status = static_cast<DailyQuestStatus>(record.TryGetInt("status"));
    quest.title = record.TryGetString("title");
    const Json& progress = record["progress"];
    quest.currentScore = progress.TryGetInt("score");
    quest.requiredScore = progress.TryGetInt("required");
    const Json& rewards = record["prepared_rewards"];
    // Only the first prepared reward is used. With none, rewardData keeps its defaults and the
    // amount is 0.
    if (rewards.IsList() && !rewards.Items().empty())
        quest.rewardData = FashionSeasonsRewardData::Parse(rewards.Items()[0]);
    return quest;
}

} // namespace velmora
