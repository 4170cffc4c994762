#pragma once

namespace velmora {

/// The one source of time. Tests and the driver put a `ManualClock` in its place.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the process started. Never jumps, and keeps counting while the device sleeps.
    virtual double Now() const = 0;
    /// The device's date, in seconds since 1970 UTC. The user can change it.
    virtual double UnixTime() const = 0;
    /// How far the device's time zone is ahead of UTC, in seconds.
    virtual int UtcOffset() const = 0;
};

} // namespace velmora
