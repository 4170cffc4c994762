#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// One achievement at its current stage.
struct AchievementData {
    /// The stage's states that the window tells apart: under way, its reward waits, its reward was claimed.
    static constexpr int UnderWay = 0;
    static constexpr int Started = 1;
    static constexpr int RewardWaits = 4;
    static constexpr int Claimed = 5;

    std::string thumbUrl;
    std::string description;
    std::string categoryName;
    int completedStage = 0;
    int currentStage = 0;
    std::string totalStagesCount;
    bool areAllStagesClaimed = false;
    /// Names the achievement within its category; the id that a claim sends.
    std::string currentQuestId;
    int completedScore = 0;
    std::string requiredScore;
    int progressPercentage = 0;
    int currentStageStatus = 0;
    std::string currentStageRewardType; ///< "dollars", "emeralds", "fashion_points" or "credits".
    std::string currentRewardAmount;
    int siblingIndex = 0; ///< Its place in its category.

    static AchievementData Parse(const Json& achievement);

    bool IsFinished() const { return areAllStagesClaimed && currentStageStatus == Claimed; }
    bool IsUnderWay() const { return currentStageStatus == UnderWay || currentStageStatus == Started; }
    bool IsClaimable() const { return currentStageStatus == RewardWaits; }

    /// Takes over the next stage that a claim answered with, and whether it was the last.
    void TakeOverStage(const AchievementData& next);
};

} // namespace velmora
