#pragma once

#include <string>

#include "core/ports/Port.h"

namespace velmora {

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

/// The chat's connection and its view, as the shell drives them.
class ChatPort {
public:
    virtual ~ChatPort() = default;

    /// May throw, as may `CloseChatConnection`.
    virtual void Connect() {}
    virtual void CloseChatConnection() {}

    virtual bool IsChatOpened() const { return false; }
    /// Creates the view, which shows the personal conversations once connected.
    virtual void OpenChatView() {}
    /// Makes the view go to the conversation with that lady instead.
    virtual void OpenDirectChat(const std::string& ladyId, const std::string& ladyName) {}
    virtual void CloseChatView() {}
    /// Destroys the view at once.
    virtual void OnSceneUnload() {}
};

#pragma clang diagnostic pop

namespace Ports {
inline Port<ChatPort> chat;
}

} // namespace velmora
