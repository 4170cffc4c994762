#pragma once

#include <optional>

#include "devtools/LogInbox.h"
#include "engine/ui/Label.h"

namespace velmora {

/// Points the chat at the developers' chat as a fixed test player, and shows the log above all else, newest first.
class ChatTest : public Component {
private:
    void OnCreate() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroy() override { inbox.reset(); }

    PIECE(Label, txtConsole);
    std::optional<LogInbox> inbox;
};

} // namespace velmora
