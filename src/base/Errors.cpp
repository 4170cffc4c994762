/*
 * Reports what game code throws and runs the releases it had registered. Living boundaries form a
 * chain through `innermost` and `outer`, so they must end in the reverse order of their making.
 */
#include "base/Errors.h"

#include <utility>

#include "base/Log.h"

namespace velmora {
namespace {

ErrorBoundary* innermost = nullptr;
bool isReporting = false;

} // namespace

void ReportError(std::string_view message) {
    Log::Error("{}", message);
    if (std::exchange(isReporting, true)) return; // A listener that fails must not be told of its own failure.
    ErrorReported()(std::string(message));
    isReporting = false;
}

Signal<std::string>& ErrorReported() {
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static auto* signal = new Signal<std::string>;
    return *signal;
}

ErrorBoundary::ErrorBoundary() : outer(std::exchange(innermost, this)) {}

ErrorBoundary::~ErrorBoundary() {
    innermost = outer;
}

void ErrorBoundary::OnFailure(std::function<void()> release) {
    // Without a boundary the release is dropped.
    if (innermost) innermost->releases.push_back(std::move(release));
}

void ErrorBoundary::Fail(std::string_view where, const std::exception& error) {
    ReportError(fmt::format("{} (in {})", error.what(), where));
    // Each is guarded, so one that throws does not keep the later ones from running.
    for (const auto& release : std::exchange(releases, {})) Guarded("a release after an error", release);
}

} // namespace velmora
