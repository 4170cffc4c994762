#pragma once

#include <string>

#include "base/Callback.h"
#include "core/ports/Port.h"

namespace velmora {

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

/// The notices that the server link opens.
class NoticesPort {
public:
    virtual ~NoticesPort() = default;

    virtual void ShowBannedPopup(const std::string& message, Action onClosed) {}
};

#pragma clang diagnostic pop

namespace Ports {
inline Port<NoticesPort> notices;
}

} // namespace velmora
