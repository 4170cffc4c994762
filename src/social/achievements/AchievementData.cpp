/*
 * Reads an achievement from the server's JSON and moves a shown one on to its next stage. Parse
 * takes what concerns the whole achievement from the outer object and what concerns the present
 * stage from the object inside it. TakeOverStage then copies such a parsed result over the stage
 * just claimed.
 */
#include "social/achievements/AchievementData.h"

#include "base/Strings.h"
#include "core/state/AnswerReads.h"

namespace velmora {

AchievementData AchievementData::Parse(const Json& achievement) {
    AchievementData data;
    ReadIfPresent(achievement, "completed_score", data.completedScore);
    ReadIfPresent(achievement, "completed_stages", data.completedStage);
    ReadIfPresent(achievement, "current_stage", data.currentStage);
    ReadIfPresent(achievement, "progress_percentage", data.progressPercentage);
    ReadIfPresent(achievement, "thumb", data.thumbUrl);
    ReadIfPresent(achievement, "description", data.description);
    ReadIfPresent(achievement, "quest_id", data.currentQuestId);
    data.areAllStagesClaimed = achievement.TryGetBool("is_completed");
    ReadIfPresent(achievement, "total_stages", data.totalStagesCount);
    const Json& current = achievement["current_achievement"];
    // Without this object the required score, status, category and reward keep their defaults.
    // Status 0 counts as under way, so such an achievement offers nothing to claim.
    if (!current.IsObject()) return data;
    ReadIfPresent(current, "required_score", data.requiredScore);
    ReadIfPresent(current, "status", data.currentStageStatus);
    ReadIfPresent(current, "category_name", data.categoryName);
    if (current["reward"].IsObject()) {
        ReadIfPresent(current["reward"], "type", data.currentStageRewardType);
        ReadIfPresent(current["reward"], "amount", data.currentRewardAmount);
    }
    return data;
}

// Category, place and total number of stages stay as they are, since it is still the same
// achievement. The quest id does change, so read the claimed id before this call.
void AchievementData::TakeOverStage(const AchievementData& next) {
    description = next.description;
    progressPercentage = next.progressPercentage;
    thumbUrl = next.thumbUrl;
    completedStage = next.completedStage;
    currentStage = next.currentStage;
    completedScore = next.completedScore;
    requiredScore = next.requiredScore;
    currentQuestId = next.currentQuestId;
    currentStageStatus = next.currentStageStatus;
    currentStageRewardType = next.currentStageRewardType;
    currentRewardAmount = next.currentRewardAmount;
    // Without it a finished achievement would keep a claim button that leads nowhere.
    areAllStagesClaimed = next.areAllStagesClaimed;
}

} // namespace velmora
