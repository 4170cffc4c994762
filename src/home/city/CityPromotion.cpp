/*
 * Runs a label's countdown beside an endless fading routine; the countdown's end and a duration of
 * zero or less both lead to End, which stops the fading and hides the label before it calls back.
 */
#include "home/city/CityPromotion.h"

namespace velmora {

namespace {

// The info appears this long before the timer, and the timer starts to leave this long before the
// info.
constexpr double kFadeLead = 0.2;
constexpr double kBlinkSeconds = 2.5;

} // namespace

REGISTER_COMPONENT(CityPromotion);

void CityPromotion::Show(int seconds, Action onEnd) {
    if (seconds <= 0) return End(onEnd);
    SetActive(true);
    txtPromoTimer->StartCountdown(seconds, this, {this, [this, onEnd] { End(onEnd); }});
    StartRoutine(Blink());
}

void CityPromotion::End(const Action& onEnd) {
    StopAllRoutines();
    SetActive(false);
    onEnd();
}

Routine CityPromotion::Blink() {
    while (true) {
        infoFade->PlayForward();
        co_await Seconds(kFadeLead);
        timerFade->PlayForward();
        co_await Seconds(kBlinkSeconds);
        timerFade->PlayReverse();
        co_await Seconds(kFadeLead);
        infoFade->PlayReverse();
        co_await Seconds(kBlinkSeconds);
    }
}

} // namespace velmora
