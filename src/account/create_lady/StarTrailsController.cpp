/*
 * Starts each tween after a random pause, and again whenever it finishes, so that every star keeps
 * its own endless rhythm.
 */
#include "account/create_lady/StarTrailsController.h"

#include "engine/Random.h"
#include "ui_kit/animators/BetweenBase.h"

namespace velmora {
namespace {

constexpr int kShortestPause = 2;
constexpr int kLongestPause = 5;

} // namespace

REGISTER_COMPONENT(StarTrailsController);

void StarTrailsController::OnCreate() {
    for (const Ref<BetweenBase>& tween : trail) {
        tween->OnFinish.Connect(this, [tween] { RandomPlay(*tween); });
        RandomPlay(*tween);
    }
}

void StarTrailsController::RandomPlay(BetweenBase& tween) {
    // The `+ 1` lets the longest pause be drawn too: 2, 3, 4 or 5.
    tween.Replay(true, static_cast<float>(Random::Range(kShortestPause, kLongestPause + 1)));
}

} // namespace velmora
