#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "social/achievements/AchievementData.h"

namespace velmora {

/// What the achievements window knows: the achievements of each category by quest id, in the answer's order, and
/// the stages whose rewards wait to be claimed.
class AchievementsBook {
public:
    using Category = OrderedMap<std::string, AchievementData>;

    /// Reads a whole list answer anew. The category to open on, when a stage of it waits: the announced stage's, or
    /// the first waiting stage's when none was announced; `announced` then names that stage.
    std::string ReadAll(const Json& answer, std::string& announced);
    /// Replaces the achievements that it already holds by those of a later answer, and says whether one of
    /// `shownCategory` changed. New quest ids are not taken.
    bool ReadAgain(const Json& answer, const std::string& shownCategory, std::string& announced);
    /// A claimed stage gives way to the next, and no longer waits.
    void OnClaimed(const std::string& category, const std::string& questId, const AchievementData& next);

    bool HasWaitingStage(const std::string& category) const { return completed.contains(category); }
    const Category* Find(const std::string& category) const { return achievements.Find(category); }

private:
    AchievementData Parse(const std::string& category, const Json& achievement, int siblingIndex,
                          std::string& announced, std::string& openOn);

    OrderedMap<std::string, Category> achievements;
    /// By category, the quest ids whose rewards wait; a category without one is absent.
    OrderedMap<std::string, std::vector<std::string>> completed;
};

} // namespace velmora
