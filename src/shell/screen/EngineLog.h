#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Keeps the latest log lines, from any thread, for the debug panel.
class EngineLog : public Component {
public:
    /// Oldest first, each with its time in markup.
    static std::vector<std::string> Lines();
    static void Clear();
    static int MaxLogsCount();
    static void SetMaxLogsCount(int count);

private:
    void OnEnable() override;
    void OnDisable() override { listener = nullptr; }

    std::shared_ptr<Log::Listener> listener;
};

} // namespace velmora
