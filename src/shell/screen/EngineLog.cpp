/*
 * Collects log messages as marked-up lines in one static queue that drops its oldest beyond a
 * limit. The queue and the limit are shared by all threads and touched only under logLock.
 */
#include "shell/screen/EngineLog.h"

#include <fmt/chrono.h>

#include <deque>
#include <mutex>

#include "engine/text/RichText.h"

namespace velmora {
namespace {

std::mutex logLock;
std::deque<std::string> engineLogger;
int maxLogsCount = 40;

// The caller must already hold logLock, which is not recursive.
void Trim() {
    while (std::ssize(engineLogger) > maxLogsCount) engineLogger.pop_front();
}

void OnEngineLog(Log::Level, std::string_view message) {
    // The injected clock belongs to the main thread.
    const std::tm now = fmt::localtime(std::time(nullptr));
    // Formatted before the lock is taken, so other threads wait only for the push and the trim.
    std::string line = fmt::format("<color=#757575>[{:%H:%M:%S}]</color> {}\n", now, EscapeMarkup(message));
    const std::scoped_lock lock(logLock);
    engineLogger.push_back(std::move(line));
    Trim();
}

} // namespace

REGISTER_COMPONENT(EngineLog);

std::vector<std::string> EngineLog::Lines() {
    const std::scoped_lock lock(logLock);
    return {engineLogger.begin(), engineLogger.end()};
}

void EngineLog::Clear() {
    const std::scoped_lock lock(logLock);
    engineLogger.clear();
}

int EngineLog::MaxLogsCount() {
    const std::scoped_lock lock(logLock);
    return maxLogsCount;
}

void EngineLog::SetMaxLogsCount(int count) {
    const std::scoped_lock lock(logLock);
    // A negative count becomes 0, which empties the queue at once.
    maxLogsCount = std::max(0, count);
    Trim();
}

void EngineLog::OnEnable() {
    listener = Log::Listen(OnEngineLog);
}

} // namespace velmora
