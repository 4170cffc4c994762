#pragma once

#include <cstdint>

namespace velmora {

/// The number of diamonds while + or - is held, which runs ten times faster every two seconds.
class ExchangeHold {
public:
    enum class Direction { Increase, Decrease };

    ExchangeHold(Direction direction, int start) : direction(direction), counter(start) {}

    /// The seconds to wait before the next step.
    double Delay() const { return delayInHundredths / 100.0; }
    /// The next number, `heldSeconds` after the hold began. Neither it nor the step outgrows `diamonds`.
    int Step(double heldSeconds, int diamonds);

private:
    static constexpr double kSpeedUpInterval = 2;

    Direction direction;
    int64_t counter;
    int64_t step = 10;
    int delayInHundredths = 10;
    double nextSpeedUp = kSpeedUpInterval;
};

} // namespace velmora
