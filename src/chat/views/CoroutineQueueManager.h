#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace velmora {

/// Runs queued routines one at a time, each once the last has ended, so that work that would pile up in one frame is
/// spread over the next ones.
class CoroutineQueueManager : public Component {
public:
    using RoutineFactory = std::function<Routine()>;

    /// Queues the routine that `factory` makes when its turn comes. A routine already waiting under that name is not
    /// queued again, unless `allowMultiple` is set.
    void AddMethodToQueueForInitiation(const std::string& name, RoutineFactory factory);
    /// Stops the routine under way and forgets those that wait.
    void ResetManager();

    bool IsRunning() const { return isRunning; }
    size_t Waiting() const { return queue.size(); }

    PROPERTY(bool, allowMultiple, false);

private:
    struct Queued {
        std::string name;
        RoutineFactory factory;
    };

    void OnLateFrame() override;
    Routine RunThenFree(Routine routine);

    std::deque<Queued> queue;
    bool isRunning = false;
    RoutineHandle running;
};

} // namespace velmora
