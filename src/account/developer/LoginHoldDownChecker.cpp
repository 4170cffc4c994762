/*
 * Clears the flag before the signal, so listeners already see the hold as ended.
 */
#include "account/developer/LoginHoldDownChecker.h"

namespace velmora {

REGISTER_COMPONENT(LoginHoldDownChecker);

void LoginHoldDownChecker::OnPointerUp(const Pointer&) {
    isKeyDown = false;
    onRelease();
}

} // namespace velmora
