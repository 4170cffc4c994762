/*
 * Turns a progress count into ticks and tints on the gifts, and passes taps on as level numbers.
 * Bounce picks its gifts by the ticks, so UpdateGiftImages has to run before it.
 */
#include "home/boyfriend/views/GiftLevels.h"

namespace velmora {
namespace {

constexpr double kBounceInterval = 0.1;

} // namespace

REGISTER_COMPONENT(GiftLevels);

void GiftLevels::OnCreate() {
    for (int level = 0; level < std::ssize(btnGift); ++level)
        btnGift[level]->onClick.Connect(this, [this, level] { onPressGift(level); });
}

void GiftLevels::UpdateGiftImages(int progress) {
    for (int level = 0; level < std::ssize(goCheckmarks); ++level) {
        goCheckmarks[level]->SetActive(level < progress);
        imgGifts.at(level)->SetColor(level < progress ? colorActive : colorInactive);
    }
}

void GiftLevels::Bounce() {
    StopAllRoutines();
    for (const Ref<BounceEffect>& effect : bounceEffects) effect->SetEnabled(false);
    StartRoutine(ActivateBounceEffectsRoutine());
}

Routine GiftLevels::ActivateBounceEffectsRoutine() {
    for (size_t level = 0; level < bounceEffects.size(); ++level) {
        // A ticked gift is skipped without a wait: with levels 0 and 1 ticked, level 2 starts at
        // once and level 3 a tenth of a second later.
        if (goCheckmarks.at(level)->IsActive()) continue;
        bounceEffects[level]->SetEnabled(true);
        co_await Seconds(kBounceInterval);
    }
}

} // namespace velmora
