/*
 * Turns readings of one clock into frame lengths, a running game time and a debt of fixed steps,
 * which BeginFrame adds to and NextFixedStep pays off.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "base/Geometry.h"

namespace velmora {
namespace {

// After a hitch the game slows down for a moment instead of leaping.
constexpr double kLongestFrame = 1.0 / 3;
constexpr float kSmoothing = 0.2f;

} // namespace

constinit Time::State Time::state;

void Time::Start(const Clock& clock) {
    state = {.clock = &clock, .lastReading = clock.Now(), .delta = kFixedStep, .smoothDelta = kFixedStep};
}

void Time::BeginFrame() {
    const double now = state.clock->Now();
    // A reading 2 s after the last counts as 1/3 s, and one that runs backwards as 0.
    const double elapsed = std::clamp(now - state.lastReading, 0.0, kLongestFrame);
    state.lastReading = now;
    state.sinceStart += elapsed;
    state.owedToFixedSteps += elapsed;
    state.delta = static_cast<float>(elapsed);
    state.smoothDelta = Lerp(state.smoothDelta, state.delta, kSmoothing);
    ++state.frameCount;
}

// Call until it returns false: 0.05 s owed gives two steps and leaves 0.01 for later, and the
// false call makes Delta report the frame again.
bool Time::NextFixedStep() {
    state.isInFixedStep = state.owedToFixedSteps >= kFixedStep;
    if (state.isInFixedStep) state.owedToFixedSteps -= kFixedStep;
    return state.isInFixedStep;
}

void Time::SkipPause() {
    state.lastReading = state.clock->Now();
}

} // namespace velmora
