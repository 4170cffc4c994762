/*
 * Runs posted tasks on a fixed set of threads, which take them from one queue under one mutex and
 * run them outside it.
 */
#include "platform/desktop/WorkerPool.h"

#include <algorithm>

namespace velmora {

WorkerPool::WorkerPool(std::function<void()> whenIdle) : onIdle(std::move(whenIdle)) {
    // Half the hardware threads, within 1 to 4: 6 give 3, 16 give 4, and an unknown count,
    // reported as 0, gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    while (threads.size() < count) threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
}

void WorkerPool::Post(std::function<void()> task) {
    const std::lock_guard lock(mutex);
    tasks.push_back(std::move(task));
    hasTasks.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex);
        if (!hasTasks.wait(lock, stop, [&] { return !tasks.empty(); })) return;
        const auto task = std::move(tasks.front());
        tasks.pop_front();
        // Judged under the lock; other threads may still be running earlier tasks.
        const bool isLast = tasks.empty();
        lock.unlock();
        task();
        if (isLast && onIdle) onIdle();
    }
}

} // namespace velmora
