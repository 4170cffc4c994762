#pragma once

#include <string>
#include <vector>

#include "base/Errors.h"

namespace velmora {

/// An error report fails the test that it happens in, unless one of these is there to collect it.
class ExpectedErrors : public Tracked {
public:
    ExpectedErrors() {
        ++collectors;
        ErrorReported().Connect(this, [this](const std::string& message) { messages.push_back(message); });
    }
    ~ExpectedErrors() override { --collectors; }

    static bool AreCollected() { return collectors > 0; }

    std::vector<std::string> messages;

private:
    static inline int collectors = 0;
};

} // namespace velmora
