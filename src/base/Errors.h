#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"

namespace velmora {

/// Logs a fault of the program and announces it through `ErrorReported`. The game goes on.
void ReportError(std::string_view message);

/// Heard by the crash service, the tests and the driver.
Signal<std::string>& ErrorReported();

/// One entry into game code. What a handler took and would have released later, it releases here if it throws.
class ErrorBoundary {
public:
    ErrorBoundary();
    ErrorBoundary(const ErrorBoundary&) = delete;
    ~ErrorBoundary();

    /// Runs `release` if the code inside the innermost boundary ends with an exception.
    static void OnFailure(std::function<void()> release);

    void Fail(std::string_view where, const std::exception& error);

private:
    ErrorBoundary* outer;
    std::vector<std::function<void()>> releases;
};

/// Runs game code, and reports what it throws instead of passing it on. Returns whether it ran to its end.
template <class Function>
bool Guarded(std::string_view where, Function&& function) {
    ErrorBoundary boundary;
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        boundary.Fail(where, error);
        return false;
    }
}

} // namespace velmora
