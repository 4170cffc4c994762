#pragma once

#include <string>

#include "base/Callback.h"

namespace velmora {

/// The checks that come before the outside services are used.
class ServiceCheck {
public:
    virtual ~ServiceCheck() = default;

    /// Whether analytics, crash reports, remote configuration and push messages are available on this device.
    virtual void CheckDependencies(Callback<bool> onDone) = 0;
    /// Starts what billing relies on, and says whether that worked.
    virtual void InitializeCore(const std::string& environment, Callback<bool> onDone) = 0;
};

} // namespace velmora
