#pragma once

namespace velmora {

/// Whether the daily wheel can be spun, and when it can again.
struct DailyWheelState {
    void Clear() { *this = {}; }

    bool canSpinWheel = false;
    int timeToResetWheel = 0; ///< A moment, in real seconds since start.
};

inline DailyWheelState DailyWheelData;

} // namespace velmora
