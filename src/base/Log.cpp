#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace velmora::Log {
namespace {

/// A listener as the writers see it. Whoever holds its handle can rely on it: once the handle is dropped, no thread is
/// calling it any more, so what it uses may go.
struct Entry {
    explicit Entry(Listener listener) : listener(std::move(listener)) {}

    // Recursive, so that a listener may drop its own handle.
    std::recursive_mutex calling;
    Listener listener;
    std::atomic<bool> isGone = false;
};

struct State {
    State() { console.set_pattern("%T.%e %^%l%$: %v"); }

    spdlog::logger console{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> listeners;
};

// Never destroyed, so that threads and static destructors can log to the end.
State& Shared() {
    static State* state = new State;
    return *state;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: break;
    }
    return spdlog::level::err;
}

std::vector<std::shared_ptr<Entry>> Listeners() {
    const std::lock_guard lock(Shared().mutex);
    std::erase_if(Shared().listeners, [](const auto& entry) { return entry->isGone.load(); });
    return Shared().listeners;
}

} // namespace

void Write(Level level, std::string_view message) {
    Shared().console.log(ConsoleLevel(level), message);
    for (const auto& entry : Listeners()) {
        const std::lock_guard lock(entry->calling);
        if (!entry->isGone) entry->listener(level, message);
    }
}

void SetConsoleLevel(Level level) {
    Shared().console.set_level(ConsoleLevel(level));
}

std::shared_ptr<Listener> Listen(Listener listener) {
    auto entry = std::make_shared<Entry>(std::move(listener));
    {
        const std::lock_guard lock(Shared().mutex);
        Shared().listeners.push_back(entry);
    }
    // Only its holder drops the handle, never a writer; it waits there for a call that another thread has under way.
    return {&entry->listener, [entry](Listener*) {
                const std::lock_guard lock(entry->calling);
                entry->isGone = true;
            }};
}

} // namespace velmora::Log
