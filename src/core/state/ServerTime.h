#pragma once

#include "base/Dates.h"

namespace velmora {

/// The server's clock, carried forward on a clock that ignores the device's time settings and runs on in sleep.
class ServerTime {
public:
    static void SetTime(int epoch);

    /// Unix seconds. Until the server has told its time, the device's local time stands in.
    static int GetTime();

    /// The date on the server's wall, which is an hour ahead of UTC.
    static DateTime GetDateTime();

    /// The server time that many seconds from now.
    static int After(int seconds);

private:
    static inline int serverTimeEpoch = 0;
    static inline double clientTimeWhenServerTimeIsSet = 0;
};

/// Real seconds since the game started, pauses included: the clock of every deadline kept on the device.
double SecondsSinceStart();

} // namespace velmora
