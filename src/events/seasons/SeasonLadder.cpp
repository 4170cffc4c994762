/*
 * Works out levels, slider fills and bonus counts from the keys and the row goals, with no state
 * of its own. Levels count from 1 and goals from 0, so level n has its goal at n - 1.
 */
#include "events/seasons/SeasonLadder.h"

#include <cmath>

#include "base/Decimals.h"

namespace velmora::SeasonLadder {
namespace {

// An index outside the list gives 0, so the first level starts from no keys.
float Goal(const std::vector<float>& goals, int index) {
    return index >= 0 && index < std::ssize(goals) ? goals[index] : 0;
}

} // namespace

int GetNextLevel(float keys, const std::vector<float>& goals, int maxLevels) {
    for (int index = 0; index < std::ssize(goals); ++index)
        if (keys < goals[index]) return index + 1;
    return maxLevels;
}

std::string LevelProgress::Text() const {
    return Decimal(done) + "/" + Decimal(span);
}

LevelProgress SmallSlider(int nextLevel, float keys, const std::vector<float>& goals, int maxLevels) {
    // With goals 10, 20, 30 and 5, 25 keys at level 3 give 5/10; 42 keys at level 4 are 12 past
    // 30, which leaves 2/5.
    const float below = Goal(goals, nextLevel - 2);
    if (nextLevel >= 2 && nextLevel < maxLevels) return {keys - below, Goal(goals, nextLevel - 1) - below};
    if (nextLevel >= 2 && nextLevel == maxLevels) {
        const float span = Goal(goals, nextLevel - 1);
        return {span > 0 ? std::fmod(keys - below, span) : 0, span};
    }
    return {keys, Goal(goals, 0)};
}

int CompletedBonusSpans(float keys, const std::vector<float>& goals, int maxLevels) {
    const float lastRegular = Goal(goals, maxLevels - 2);
    const int span = static_cast<int>(goals.empty() ? 0 : goals.back());
    // Testing the span here also keeps the integer division below from dividing by zero.
    if (keys < lastRegular || span == 0) return 0;
    return static_cast<int>(keys - lastRegular) / span;
}

float BigSliderValue(const BigSliderShape& shape, int maxLevels, int nextLevel, float currentProgress,
                     float nextChestProgress) {
    const float total = shape.rowHeight * float(maxLevels - 1) + shape.bonusRowHeight - shape.bottomOffset;
    if (total <= 0) return 0;
    const float row = shape.rowHeight / total;
    const float level = (nextLevel == maxLevels ? shape.bonusRowHeight : shape.rowHeight) / total;
    // A season that names no next goal has nothing to fill toward.
    const float within = nextChestProgress != 0 ? currentProgress / nextChestProgress : 0;
    // The fill starts from the middle of the row before. With rows of 100, a bonus row of 200,
    // five levels and no offset, level 3 half done gives 200 - 50 + 50 of 600, a third.
    return row * float(nextLevel - 1) - 0.5f * row + within * level;
}

std::string Decimal(float value) {
    return ShortestDecimal(value);
}

} // namespace velmora::SeasonLadder
