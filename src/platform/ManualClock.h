#pragma once

#include "platform/Clock.h"

namespace velmora {

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    double Now() const override { return now; }
    double UnixTime() const override { return unixTimeAtStart + now; }
    int UtcOffset() const override { return utcOffset; }

    void Advance(double seconds) { now += seconds; }

    double unixTimeAtStart = 1'780'000'000;
    int utcOffset = 0;

private:
    double now = 0;
};

} // namespace velmora
