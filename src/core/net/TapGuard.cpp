/*
 * Works out whether a guard is up from two shared records: how many holds share `holds`, and
 * whether `raised` bears the current round.
 */
#include "core/net/TapGuard.h"

#include <algorithm>
#include <limits>

#include "base/Errors.h"
#include "engine/time/Time.h"

namespace velmora {

TapGuard::Hold::Hold(const TapGuard& guard) {
    // A count of 1 means no hold yet, so the clock starts here; later holds keep that start.
    if (guard.holds.use_count() == 1) *guard.holds = Time::SinceStart();
    share = guard.holds;
}

TapGuard::operator bool() const {
    const bool isHeld = holds.use_count() > 1;
    const bool isRaised = raised->round == round;
    if (!isHeld && !isRaised) return false;
    const double since = std::min(isHeld ? *holds : std::numeric_limits<double>::max(),
                                  isRaised ? raised->since : std::numeric_limits<double>::max());
    oldestRefusal = std::min(oldestRefusal.value_or(since), since);
    return true;
}

void TapGuard::Set() {
    if (raised->round != round) raised->since = Time::SinceStart();
    raised->round = round;
    // Round 0 is never current, as `round` starts at 1.
    ErrorBoundary::OnFailure([raised = raised] { raised->round = 0; });
}

void TapGuard::Release() {
    // Old holds keep the former pointer and no longer count.
    holds = std::make_shared<double>();
    raised->round = 0;
}

} // namespace velmora
