/*
 * Draws happiness and gift score through one shared routine, which also remembers the last
 * progress to tell a rise from a fall or a repeat.
 */
#include "home/boyfriend/views/BoyfriendMeter.h"

#include "core/text/Format.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

constexpr float kWiggleSeconds = 0.23f;

} // namespace

REGISTER_COMPONENT(BoyfriendMeter);

void BoyfriendMeter::ShowHappiness(const BoyfriendData& boyfriend) {
    Show(boyfriend.Happiness, boyfriend.HappinessProgress, BoyfriendData::HappinessGoal,
         boyfriend.SmileIndex(static_cast<int>(stages.size())));
}

void BoyfriendMeter::ShowGifts(const BoyfriendData& boyfriend) {
    Show(boyfriend.GiftScore, static_cast<float>(boyfriend.GiftScore), static_cast<float>(boyfriend.GiftScoreGoal),
         boyfriend.GiftProgress);
}

void BoyfriendMeter::Show(int count, float progress, float goal, int stage) {
    txtProgress->SetText(Format("{0}/{1}", count, std::llround(goal)));
    // A goal of 0 leaves the bar empty instead of dividing by it.
    bar->SetValue(goal > 0 ? progress / goal : 0);
    // With 4 pictures, a stage of 6 shows the last one.
    imgStage->SetSprite(stages.at(std::clamp(stage, 0, static_cast<int>(stages.size()) - 1)));

    // Nothing has been shown before the first call, so that one does not wiggle.
    const bool hasRisen = shownProgress && *shownProgress < progress;
    shownProgress = progress;
    // The flag is raised only on a rise, and a further rise during the wiggle starts no second
    // one.
    if (!hasRisen || std::exchange(isWiggling, true)) return;
    RewardAnimations::Instance->WiggleTransform(node, kWiggleSeconds, false, {this, [this] { isWiggling = false; }});
}

} // namespace velmora
