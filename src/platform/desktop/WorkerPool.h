#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

/// A few threads for work that would hold up a frame. Tasks that have not begun are dropped with it.
class WorkerPool {
public:
    /// Each thread calls `onIdle` when it finds no more tasks.
    explicit WorkerPool(std::function<void()> onIdle = {});

    /// May be called from any thread; the task must not throw.
    void Post(std::function<void()> task);

private:
    void Work(const std::stop_token& stop);

    std::function<void()> onIdle;
    std::mutex mutex;
    std::condition_variable_any hasTasks;
    std::deque<std::function<void()>> tasks;
    std::vector<std::jthread> threads;
};

} // namespace velmora
