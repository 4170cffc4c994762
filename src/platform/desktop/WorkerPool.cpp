#include "platform/desktop/WorkerPool.h"

#include <algorithm>

namespace velmora {

WorkerPool::WorkerPool() {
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
        lock.unlock();
        task();
    }
}

} // namespace velmora
