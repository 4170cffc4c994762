/*
 * Blinks in an endless routine that shows either the open or the closed eyes. The first wait uses
 * `blinkCooldown` as it stands.
 */
#include "ui_kit/effects/InsideGhostController.h"

#include "engine/Random.h"

namespace velmora {
namespace {

constexpr double kBlinkTime = 0.1;
constexpr int kShortestCooldown = 3;
constexpr int kLongestCooldown = 5;

} // namespace

REGISTER_COMPONENT(InsideGhostController);

Routine InsideGhostController::Blink() {
    for (;;) {
        SetEyesOpen(true);
        co_await Seconds(blinkCooldown);
        // Drawn anew each round, for the wait after this blink, so the rhythm varies.
        blinkCooldown = Random::Range(kShortestCooldown, kLongestCooldown + 1);
        SetEyesOpen(false);
        co_await Seconds(kBlinkTime);
    }
}

void InsideGhostController::SetEyesOpen(bool areOpen) {
    goOpenEyes->SetActive(areOpen);
    goClosedEyes->SetActive(!areOpen);
}

} // namespace velmora
