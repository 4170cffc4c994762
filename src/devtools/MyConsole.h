#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "devtools/LogInbox.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"

namespace velmora {

/// An overlay that shows log lines as they come, over every scene. Four fingers or the End key show and hide it.
class MyConsole : public Component {
public:
    /// The one console, which collects from the first call on.
    static MyConsole& Init();

    void ToggleVisibility() { panel->SetActive(!panel->IsActive()); }

private:
    /// The lines of one level, which are collected and shown while its letter is on.
    struct Kind {
        Ref<Toggle> letter;
        std::string color;
        std::deque<Ref<Label>> lines = {};
    };

    void OnCreate() override;
    void OnFrame() override;

    void AddKind(Log::Level level, Kind kind);
    void HandleLog(Kind& kind, const std::string& message);

    static inline Ref<MyConsole> instance;
    PIECE(Node, panel);
    PIECE(Node, container);
    PIECE(Label, textPrefab);
    PIECE(Toggle, logLetter);
    PIECE(Toggle, warningLetter);
    PIECE(Toggle, errorLetter);
    PIECE(Button, btnHideConsole);

    std::map<Log::Level, Kind> kinds;
    std::optional<LogInbox> inbox;
    float toggleCooldown = 1;
};

} // namespace velmora
