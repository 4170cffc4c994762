#include "base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace velmora::Log {
namespace {

struct State {
    State() { console.set_pattern("%T.%e %^%l%$: %v"); }

    spdlog::logger console{"velmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::mutex mutex;
    std::vector<std::weak_ptr<Listener>> listeners;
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

std::vector<std::weak_ptr<Listener>> Listeners() {
    const std::lock_guard lock(Shared().mutex);
    std::erase_if(Shared().listeners, [](const auto& listener) { return listener.expired(); });
    return Shared().listeners;
}

} // namespace

void Write(Level level, std::string_view message) {
    Shared().console.log(ConsoleLevel(level), message);
    for (const auto& listener : Listeners()) {
        if (const auto held = listener.lock()) (*held)(level, message);
    }
}

void SetConsoleLevel(Level level) {
    Shared().console.set_level(ConsoleLevel(level));
}

std::shared_ptr<Listener> Listen(Listener listener) {
    auto held = std::make_shared<Listener>(std::move(listener));
    const std::lock_guard lock(Shared().mutex);
    Shared().listeners.push_back(held);
    return held;
}

} // namespace velmora::Log
