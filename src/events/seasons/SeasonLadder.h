#pragma once

#include <string>
#include <vector>

namespace velmora::SeasonLadder {

// The arithmetic of the season's ladder. `goals` holds each row's keys, in row order; the last is the bonus row's,
// which is the keys of each further bonus chest.

/// The 1-based row of the first goal that `keys` has not reached; `maxLevels` when all are reached.
int GetNextLevel(float keys, const std::vector<float>& goals, int maxLevels);

/// The keys within the next level, and the keys that it spans.
struct LevelProgress {
    float done = 0;
    float span = 0;

    /// 0 for a level that spans nothing.
    float Fraction() const { return span > 0 ? done / span : 0; }
    /// "12/30".
    std::string Text() const;
};
LevelProgress SmallSlider(int nextLevel, float keys, const std::vector<float>& goals, int maxLevels);

/// Bonus chests that `keys` has earned beyond the last regular goal.
int CompletedBonusSpans(float keys, const std::vector<float>& goals, int maxLevels);

/// Where the fill beside the ladder stands, 0 to 1.
struct BigSliderShape {
    float rowHeight = 0;
    float bonusRowHeight = 0;
    /// The offset of the slider's foot.
    float bottomOffset = 0;
};
float BigSliderValue(const BigSliderShape& shape, int maxLevels, int nextLevel, float currentProgress,
                     float nextChestProgress);

/// "3", "2.5": a number in its shortest form.
std::string Decimal(float value);

} // namespace velmora::SeasonLadder
