#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string_view>

/// The device log. Safe from any thread. Tokens and passwords never go here.
namespace velmora::Log {

enum class Level { Info, Warning, Error };
using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Lines below this level reach the listeners but not the console.
void SetConsoleLevel(Level level);

/// Calls `listener` with every line, on the thread that wrote it, for as long as the result is kept. Dropping the
/// result waits for a call under way on another thread, so the listener never outlives what it uses.
[[nodiscard]] std::shared_ptr<Listener> Listen(Listener listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace velmora::Log
