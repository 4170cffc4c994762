#include "store/currencies/ExchangeHold.h"

#include <algorithm>

namespace velmora {

int ExchangeHold::Step(double heldSeconds, int diamonds) {
    if (heldSeconds > nextSpeedUp) {
        nextSpeedUp = heldSeconds + kSpeedUpInterval;
        step *= 10;
        delayInHundredths = std::max(1, delayInHundredths - 1);
    }
    // Held for half a minute, a step ten times larger every two seconds would overflow; the field shows no more than
    // her diamonds anyway, so neither the step nor the count goes beyond them.
    const int64_t cap = std::max(diamonds, 1);
    step = std::min(step, cap);
    counter += direction == Direction::Increase ? step : -std::min(step, counter / 10);
    counter = std::min(counter, cap);
    return static_cast<int>(counter);
}

} // namespace velmora
