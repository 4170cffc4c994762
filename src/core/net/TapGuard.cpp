#include "core/net/TapGuard.h"

#include "base/Errors.h"

namespace velmora {

void TapGuard::Set() {
    *raisedInRound = round;
    ErrorBoundary::OnFailure([raised = raisedInRound] { *raised = 0; });
}

void TapGuard::Release() {
    holds = std::make_shared<char>();
    *raisedInRound = 0;
}

} // namespace velmora
