#pragma once

namespace velmora {

/// The end of a wait that the server named in seconds. Time passes toward it while the game sleeps too.
class Deadline {
public:
    /// One that has passed.
    Deadline() = default;
    static Deadline In(double seconds);

    /// Rounded up, so that it is 0 only once the deadline has passed.
    int SecondsLeft() const;
    bool HasPassed() const { return SecondsLeft() == 0; }

private:
    // Kept apart, since their sum would round a fresh 60 s up to 61.
    double start = 0;
    double length = 0;
};

} // namespace velmora
