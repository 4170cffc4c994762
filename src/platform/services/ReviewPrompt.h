#pragma once

#include "base/Callback.h"

namespace velmora {

/// The store's own request for a review. Each step says whether it succeeded, never what the player chose.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;

    virtual void RequestFlow(Callback<bool> onDone) = 0;
    /// Needs a successful `RequestFlow` each time.
    virtual void LaunchFlow(Callback<bool> onDone) = 0;
};

} // namespace velmora
