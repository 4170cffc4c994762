#pragma once

#include <memory>
#include <optional>
#include <string>

namespace velmora {

/// One lady of the chat, as rooms, searches and conversations name her.
struct ChatUserData {
    std::string id;
    std::string name;
    /// The name as the message list last laid it out.
    std::optional<std::string> formattedName;
    std::string avatarUrl;
    bool isOnline = false;
    std::optional<std::string> createdRoomId;
};

using ChatUserPtr = std::shared_ptr<ChatUserData>;

} // namespace velmora
