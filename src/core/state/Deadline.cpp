/*
 * Measures a wait as a start and a length on the clock of `SecondsSinceStart`.
 */
#include "core/state/Deadline.h"

#include <algorithm>
#include <cmath>

#include "core/state/ServerTime.h"

namespace velmora {

Deadline Deadline::In(double seconds) {
    constexpr double kLongest = 1e9;
    Deadline deadline;
    deadline.start = SecondsSinceStart();
    // Zero, negative and NaN waits get length 0 and have passed at once; the cap keeps the cast in
    // `SecondsLeft` within an int.
    deadline.length = seconds > 0 ? std::min(seconds, kLongest) : 0;
    return deadline;
}

int Deadline::SecondsLeft() const {
    return static_cast<int>(std::ceil(std::clamp(length - (SecondsSinceStart() - start), 0.0, length)));
}

} // namespace velmora
