/*
 * Counts clicks that each follow the last within TimeOutBetweenClicks, in real time; a later one
 * starts a new run at 1. Reaching NumClicks resets the count and signals OnHack.
 */
#include "ui_kit/gestures/ButtonHackClick.h"

namespace velmora {

REGISTER_COMPONENT(ButtonHackClick);

void ButtonHackClick::OnPointerClick(const Pointer&) {
    const double now = Time::RealSinceStart();
    const std::optional<double> previous = std::exchange(lastClick, now);
    if (!previous || now - *previous > TimeOutBetweenClicks) {
        clickSoFar = 1;
    } else if (++clickSoFar >= NumClicks) {
        clickSoFar = 0;
        OnHack();
    }
}

} // namespace velmora
