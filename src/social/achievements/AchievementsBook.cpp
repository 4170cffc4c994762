/*
 * Keeps the achievements by category and tracks which claimable stages wait. ReadAll and ReadAgain
 * both clear the waiting list and pass entries through Parse, which fills it again; OnClaimed then
 * edits both maps in place.
 */
#include "social/achievements/AchievementsBook.h"

#include <algorithm>

namespace velmora {

AchievementData AchievementsBook::Parse(const std::string& category, const Json& achievement, int siblingIndex,
                                        std::string& announced, std::string& openOn) {
    AchievementData data = AchievementData::Parse(achievement);
    data.siblingIndex = siblingIndex;
    if (data.IsClaimable()) {
        completed[category].push_back(data.currentQuestId);
        // If nothing is announced, the first claimable stage sets both names: quest "7" in "items"
        // wins and a later "9" is passed over. If "9" came in announced, "7" is passed over
        // instead.
        if (announced.empty() || announced == data.currentQuestId) {
            announced = data.currentQuestId;
            openOn = category;
        }
    }
    return data;
}

std::string AchievementsBook::ReadAll(const Json& answer, std::string& announced) {
    achievements.clear();
    completed.clear();
    std::string openOn;
    for (const auto& [category, list] : answer.Members()) {
        if (!list.IsObject()) continue;
        // Creates the category even when its list is empty, so Find tells an empty category from
        // an unknown one.
        Category& entries = achievements[category];
        int index = 0;
        for (const auto& [key, achievement] : list.Members()) {
            if (!achievement.IsObject()) continue;
            AchievementData data = Parse(category, achievement, index++, announced, openOn);
            entries[data.currentQuestId] = std::move(data);
        }
    }
    return openOn;
}

bool AchievementsBook::ReadAgain(const Json& answer, const std::string& shownCategory, std::string& announced) {
    completed.clear();
    std::string openOn;
    bool changedShown = false;
    // Walks the held categories, not the answer's, so a new category is ignored just as new quest
    // ids are.
    for (auto& [category, entries] : achievements) {
        const Json& list = answer[category];
        if (!list.IsObject()) continue;
        int index = 0;
        for (const auto& [key, achievement] : list.Members()) {
            if (!achievement.IsObject()) continue;
            AchievementData data = Parse(category, achievement, index++, announced, openOn);
            AchievementData* held = entries.Find(data.currentQuestId);
            if (!held) continue;
            *held = std::move(data);
            changedShown = changedShown || category == shownCategory;
        }
    }
    return changedShown;
}

void AchievementsBook::OnClaimed(const std::string& category, const std::string& questId, const AchievementData& next) {
    if (Category* entries = achievements.Find(category)) {
        const int siblingIndex = entries->contains(questId) ? entries->at(questId).siblingIndex : 0;
        entries->erase(questId);
        if (!next.currentQuestId.empty() && !entries->contains(next.currentQuestId)) {
            AchievementData placed = next;
            // The next stage inherits the claimed one's index, so it keeps the same place among
            // its siblings.
            placed.siblingIndex = siblingIndex;
            (*entries)[next.currentQuestId] = std::move(placed);
        }
    }
    for (auto& [waitingCategory, ids] : completed) {
        const auto found = std::ranges::find(ids, questId);
        if (found == ids.end()) continue;
        ids.erase(found);
        // The key is copied because erase destroys the entry that waitingCategory refers to, and
        // the return follows because the loop cannot go on after that erase.
        if (ids.empty()) completed.erase(std::string(waitingCategory));
        return;
    }
}

} // namespace velmora
