#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace velmora {

/// Lets background threads tell a waiting main thread that something has moved on.
class Wakeup {
public:
    void Notify() {
        const std::lock_guard lock(mutex);
        isSignalled = true;
        condition.notify_one();
    }

    /// Returns at once when there has been a notification since the last wait.
    void Wait(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        condition.wait_for(lock, limit, [&] { return std::exchange(isSignalled, false); });
    }

private:
    std::mutex mutex;
    std::condition_variable condition;
    bool isSignalled = false;
};

} // namespace velmora
