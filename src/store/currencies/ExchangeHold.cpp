#include "store/currencies/ExchangeHold.h"

#include <algorithm>

namespace velmora {

int ExchangeHold::Step(double heldSeconds, int diamonds) {
    if (heldSeconds > nextSpeedUp) {
        nextSpeedUp = heldSeconds + kSpeedUpInterval;
        step *= 10;
        delayInHundredths = std::max(1, delayInHundredths - 1);
    }
    const int64_t cap = std::max(diamonds, 1);
    step = std::min(step, cap);
    counter += direction == Direction::Increase ? step : -std::min(step, counter / 10);
    counter = std::min(counter, cap);
    return static_cast<int>(counter);
}

} // namespace velmora
