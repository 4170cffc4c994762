#pragma once

#include <string>

#include "base/Signal.h"

namespace velmora {

/// Knows which campaign led to the installation. Its events and its user id go through `Analytics`.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const std::string& developerKey) = 0;
    /// The service's own id of this device; empty when it has none.
    virtual std::string DeviceId() const = 0;
    virtual void SetUninstallToken(const std::string& pushToken) = 0;

    /// The conversion data as JSON text.
    Signal<std::string> onConversionData;
    Signal<std::string> onConversionDataFailed;
};

} // namespace velmora
