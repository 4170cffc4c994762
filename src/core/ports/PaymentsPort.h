#pragma once

#include "core/ports/Port.h"

namespace velmora {

/// What the shell and the sign-in ask of the store's purchases.
class PaymentsPort {
public:
    virtual ~PaymentsPort() = default;

    /// Connects to the store, unless it is connected.
    virtual void Init() {}
    /// Makes the next `Init` connect again.
    virtual void ResetPaymentsInitialization() {}
};

namespace Ports {
inline Port<PaymentsPort> payments;
}

} // namespace velmora
