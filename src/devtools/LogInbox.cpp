/*
 * Logging threads append to a shared list under its lock, and Take empties it under the same lock.
 */
#include "devtools/LogInbox.h"

namespace velmora {

LogInbox::LogInbox() {
    // The listener co-owns the list, so it never depends on the inbox's own life.
    listener = Log::Listen([shared = shared](Log::Level level, std::string_view message) {
        const std::scoped_lock lock(shared->lock);
        shared->messages.emplace_back(level, message);
    });
}

std::vector<LogInbox::Message> LogInbox::Take() {
    const std::scoped_lock lock(shared->lock);
    return std::exchange(shared->messages, {});
}

} // namespace velmora
