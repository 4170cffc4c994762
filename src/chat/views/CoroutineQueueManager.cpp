/*
 * Starts at most one queued routine per late frame, and calls its factory only at that moment;
 * isRunning blocks the next start until RunThenFree clears it.
 */
#include "chat/views/CoroutineQueueManager.h"

#include <algorithm>

namespace velmora {

REGISTER_COMPONENT(CoroutineQueueManager);

void CoroutineQueueManager::AddMethodToQueueForInitiation(const std::string& name, RoutineFactory factory) {
    // Looks only at waiting entries, so the name of the routine under way can be queued again.
    const bool isQueued = std::ranges::any_of(queue, [&](const Queued& each) { return each.name == name; });
    if (isQueued && !allowMultiple) return;
    queue.push_back({name, std::move(factory)});
}

void CoroutineQueueManager::ResetManager() {
    StopAllRoutines();
    queue.clear();
    // A stopped RunThenFree never reaches its last line, so the flag is cleared here.
    isRunning = false;
}

void CoroutineQueueManager::OnLateFrame() {
    // A routine ends for good when the node goes inactive, without reaching its end.
    if (isRunning && !running.IsRunning()) isRunning = false;
    if (isRunning || queue.empty()) return;
    Queued next = std::move(queue.front());
    queue.pop_front();
    isRunning = true;
    running = StartRoutine(RunThenFree(next.factory()));
}

Routine CoroutineQueueManager::RunThenFree(Routine routine) {
    co_await std::move(routine);
    isRunning = false;
}

} // namespace velmora
