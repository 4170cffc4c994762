/*
 * Moves one reel frame by frame and brings the ordered symbol to rest exactly at 0. StartSpin sets
 * the strip turning without a target, StopSpinAt gives it one, and OnFrame steps it until Step
 * reports the landing, when the stop action runs. ReelStrip works on positions alone, and
 * PlaceIcons carries them over to the icons.
 */
#include "events/prize_games/slot_machine/EventSlotMachineSlotSpin.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/time/Time.h"

namespace velmora {
namespace {

constexpr float kSpeedUpPerFrame = 5;
constexpr float kTopOfStrip = ReelStrip::kSpacing;
constexpr float kStripLength = ReelStrip::kSpacing * kSlotSymbolCount;
constexpr int kWinBlinks = 10;
constexpr double kBlinkHalf = 0.1;
constexpr float kDimmest = 0.2f;

} // namespace

void ReelStrip::Shift(float amount) {
    for (float& position : positions) {
        position += amount;
        // An icon at 90 that moves by 20 reaches 110 and wraps to -490. It wraps once, so a move
        // may be at most one strip length, 600.
        if (position > kTopOfStrip) position -= kStripLength;
    }
}

bool ReelStrip::Step(float delta, float startSpeed, float maxSpeed) {
    if (!spin) return false;
    float step = currentSpeed * delta;
    bool landed = false;
    if (stopAt < 0) {
        // The gain is per frame, not per second, and counts from the next step.
        currentSpeed = std::clamp(currentSpeed + kSpeedUpPerFrame, startSpeed, maxSpeed);
    } else if (const float target = positions[stopAt]; target < 0 && target + step > 0) {
        // At -8 with a step of 16, only 8 is moved, so the icon rests at exactly 0. A target
        // already above 0 first goes over the top and comes round again.
        step = -target;
        spin = false;
        landed = true;
    }
    Shift(step);
    return landed;
}

REGISTER_COMPONENT(EventSlotMachineSlotSpin);

void EventSlotMachineSlotSpin::OnCreate() {
    strip.Shift(ReelStrip::kSpacing * static_cast<float>(Random::Range(0, 5)));
    PlaceIcons();
}

void EventSlotMachineSlotSpin::StartSpin() {
    strip.currentSpeed = Random::Range(StartSpeed, MaxSpeed);
    strip.spin = true;
    strip.stopAt = -1;
}

void EventSlotMachineSlotSpin::StopSpinAt(int id, Action onStop) {
    strip.stopAt = std::clamp(id, 0, kSlotSymbolCount - 1);
    OnStopAction = std::move(onStop);
    strip.currentSpeed = MaxSpeed;
}

void EventSlotMachineSlotSpin::OnFrame() {
    if (!strip.spin) return;
    const bool landed = strip.Step(Time::Delta(), StartSpeed, MaxSpeed);
    PlaceIcons();
    // By now the icons are in place and spin is false, so the action finds the reel at rest.
    if (landed && OnStopAction) OnStopAction();
}

void EventSlotMachineSlotSpin::PlaceIcons() {
    for (size_t symbol = 0; symbol < icons.size() && symbol < strip.positions.size(); ++symbol)
        icons[symbol]->node->SetAnchoredPosition({0, strip.positions[symbol]});
}

void EventSlotMachineSlotSpin::AnimateWin() {
    if (strip.stopAt < 0 || strip.stopAt >= std::ssize(icons)) return;
    blink.Stop();
    blink = StartRoutine(BlinkWin(strip.stopAt));
}

Routine EventSlotMachineSlotSpin::BlinkWin(int symbol) {
    Image& image = *icons[symbol];
    for (int blinkIndex = 0; blinkIndex < kWinBlinks; ++blinkIndex) {
        for (const bool fading : {true, false}) {
            const double start = Time::SinceStart();
            for (double passed = 0; passed < kBlinkHalf; passed = Time::SinceStart() - start) {
                const float share = static_cast<float>(std::clamp(passed / kBlinkHalf, 0.0, 1.0));
                image.SetAlpha(fading ? 1 - share * (1 - kDimmest) : kDimmest + share * (1 - kDimmest));
                co_await EndOfFrame();
            }
        }
    }
    // The last fade can end a frame short of full, so the colour is set back here.
    image.SetColor(Color::White());
}

} // namespace velmora
