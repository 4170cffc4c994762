#pragma once

#include <array>

namespace velmora::WheelRules {

constexpr int NumberOfZones = 12;
constexpr int FullRotationsBeforeStop = 4;
constexpr float DegreesForOneZone = -30;

/// Where a turn that stops at `sector` ends, in degrees: always backwards, by at least 1470.
float TargetAngle(int sector);
/// A rotation brought within 0 to 360.
float PositiveAngle(float degrees);

/// The days of the streak's six markers.
constexpr std::array<int, 6> MarkerDays{3, 7, 10, 14, 20, 30};
/// The fill of the streak's bar for `dayCount`, between the markers' places (fractions of the bar).
float DaysSliderFill(int dayCount, const std::array<float, 6>& markers);

/// What the wheel offers, from the server's last word.
struct Offer {
    bool hasFreeDailySpin = false;
    int extraSpinsCount = 0;
    bool canWatchAdForSpin = false;
    bool isAdReadyToWatch = false;
};

struct Buttons {
    bool spin = false;
    bool watchAd = false;
    bool wheelPressable = false;
    bool overlay = false;
    bool sandClock = false;
};
Buttons ButtonsFor(const Offer& offer);

} // namespace velmora::WheelRules
