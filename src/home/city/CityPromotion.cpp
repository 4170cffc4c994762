#include "home/city/CityPromotion.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/time/Time.h"

namespace velmora {

namespace {

constexpr double kFadeLead = 0.2;
constexpr double kBlinkSeconds = 2.5;

} // namespace

REGISTER_COMPONENT(CityPromotion);

void CityPromotion::Show(int seconds, Callback<int> onTick) {
    SetActive(true);
    StartRoutine(Blink());
    StartRoutine(CountDown(seconds, std::move(onTick)));
}

Routine CityPromotion::CountDown(int seconds, Callback<int> onTick) {
    const double end = Time::RealSinceStart() + seconds;
    while (seconds > 0) {
        onTick(seconds);
        Translation::SetText(txtPromoTimer, Utilities::GetFormattedRemainingTime(seconds));
        co_await RealSeconds(1);
        seconds = static_cast<int>(std::lround(end - Time::RealSinceStart()));
    }
    onTick(0);
    SetActive(false);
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
