/*
 * Runs an offer's countdown, with its timer and glow shown for as long as it lasts.
 */
#include "store/boosters/ActivePeriod.h"

#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(ActivePeriod);

void ActivePeriod::SetSecondsLeft(int64_t seconds) {
    // Ends the earlier countdown first, so that a new value replaces it. With 0 or less nothing is
    // started, and onEnd is not raised.
    timer->ResetTimer();
    ShowRunning(seconds > 0);
    if (seconds <= 0) return;
    timer->StartCountdown(Utilities::ClampToInt(seconds), {this, [this] {
                                                               // Hidden before onEnd, so listeners already find
                                                               // IsRunning() false.
                                                               ShowRunning(false);
                                                               onEnd();
                                                           }});
}

void ActivePeriod::ShowRunning(bool isRunning) {
    goTimer->SetActive(isRunning);
    goGlow->SetActive(isRunning);
}

} // namespace velmora
