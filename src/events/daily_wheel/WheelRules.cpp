/*
 * Pure arithmetic and button logic for the wheel, which keeps no state between calls.
 */
#include "events/daily_wheel/WheelRules.h"

#include <cmath>

namespace velmora::WheelRules {

float TargetAngle(int sector) {
    // Sector 3 gives 9 * -30 - 1440 = -1710, which PositiveAngle brings to 90, or 3 * 30.
    return float(NumberOfZones - sector) * DegreesForOneZone - float(FullRotationsBeforeStop) * 360;
}

float PositiveAngle(float degrees) {
    // fmod keeps the sign of its input, so a backward turn needs the 360 added below.
    const float angle = std::fmod(degrees, 360.f);
    return angle < 0 ? angle + 360 : angle;
}

float DaysSliderFill(int dayCount, const std::array<float, 6>& markers) {
    if (dayCount <= MarkerDays[0]) return markers[0] * float(dayCount) / float(MarkerDays[0]);
    // Day 12 stops at segment 3, halfway from marker 2 (day 10) to marker 3 (day 14).
    int segment = 1;
    while (segment < 5 && dayCount > MarkerDays[segment]) ++segment;
    const float fromDay = float(MarkerDays[segment - 1]);
    const float toDay = float(MarkerDays[segment]);
    const float from = markers[segment - 1];
    return from + (markers[segment] - from) * (float(dayCount) - fromDay) / (toDay - fromDay);
}

Buttons ButtonsFor(const Offer& offer) {
    const bool hasSpin = offer.hasFreeDailySpin || offer.extraSpinsCount > 0;
    Buttons buttons;
    buttons.spin = hasSpin;
    buttons.watchAd = !hasSpin && offer.canWatchAdForSpin && offer.isAdReadyToWatch;
    buttons.wheelPressable = buttons.spin || buttons.watchAd;
    buttons.overlay = offer.extraSpinsCount < 1 && (offer.canWatchAdForSpin || !offer.hasFreeDailySpin);
    buttons.sandClock = !hasSpin && !offer.canWatchAdForSpin;
    return buttons;
}

} // namespace velmora::WheelRules
