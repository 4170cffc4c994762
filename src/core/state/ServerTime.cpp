/*
 * Keeps the server time as an epoch and the local clock reading at which it was set, and derives
 * later times from the seconds elapsed since.
 */
#include "core/state/ServerTime.h"

#include "core/text/Utilities.h"
#include "platform/Platform.h"

namespace velmora {

double SecondsSinceStart() {
    return Platform::Current().clock.Now();
}

void ServerTime::SetTime(int epoch) {
    serverTimeEpoch = epoch;
    clientTimeWhenServerTimeIsSet = SecondsSinceStart();
}

int ServerTime::GetTime() {
    return After(0);
}

DateTime ServerTime::GetDateTime() {
    return Utilities::UnixToDateTime(GetTime()) + std::chrono::hours(1);
}

// Set to 1000 at second 50, the clock gives 1017 for `After(5)` at second 62.7. An epoch of 0
// counts as unset. The 64-bit sum is clamped, so a distant moment cannot wrap around.
int ServerTime::After(int seconds) {
    if (serverTimeEpoch == 0) SetTime(static_cast<int>(Utilities::GetTimePassedSinceEpochUtcToLocalNow()));
    const auto elapsed = static_cast<int64_t>(SecondsSinceStart() - clientTimeWhenServerTimeIsSet);
    return Utilities::ClampToInt(serverTimeEpoch + elapsed + seconds);
}

} // namespace velmora
