#pragma once

#include <memory>
#include <string>

#include "chat/model/ChatUserData.h"

namespace velmora {

/// A conversation of two ladies. Its id is empty until the server has started it.
struct ChatPersonalConversationData {
    std::string id;
    std::string creatorId;
    std::string withUserId;
    std::string createdOn;
    std::string lastMsgTime;
    std::string lastActive;
    std::string lastMessage;
    int notificationsAmount = 0;
    ChatUserPtr userData;

    /// The other lady's id, seen from the player whose lady id is `ownId`.
    const std::string& OtherPartyId(const std::string& ownId) const {
        return creatorId == ownId ? withUserId : creatorId;
    }
};

using ChatConversationPtr = std::shared_ptr<ChatPersonalConversationData>;

} // namespace velmora
