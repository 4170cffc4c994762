#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace velmora {

/// Listens to the log from any thread and hands the lines over where a screen takes them, on the main thread.
/// Dropping it stops the listening, so a screen that holds one hears nothing once it is gone.
class LogInbox {
public:
    using Message = std::pair<Log::Level, std::string>;

    LogInbox();

    /// What came since the last call, oldest first.
    std::vector<Message> Take();

private:
    struct Shared {
        std::mutex lock;
        std::vector<Message> messages;
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    std::shared_ptr<Log::Listener> listener;
};

} // namespace velmora
