#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chat/model/ChatMessageData.h"
#include "chat/model/ChatPersonalConversationData.h"
#include "chat/model/ChatRoomData.h"
#include "chat/model/ChatRoomMemberData.h"
#include "engine/render/Sprite.h"

namespace velmora {

/// The chat's state for the whole process, shared by its connection and its window.
struct ChatStaticDataStore {
    enum class ChatState { Home = 0, PersonalConversations = 1, Room = 2 };

    /// A room counts as muted when the server last said "true" of it, in any case.
    bool IsRoomMuted(const std::string& roomId) const;
    /// The player's own lady id, as the chat compares ids.
    static std::string OwnId();

    ChatState currentState = ChatState::Home;
    std::string createdRoomId;
    std::string guildRoomId;
    std::string directChatLadyName;
    std::string directChatLadyId;
    std::optional<ChatMemberPermissions> currentLadyPermissions;
    std::map<std::string, SpritePtr> avatarTextures;
    std::vector<ChatRoomPtr> foundRooms;
    std::vector<ChatRoomPtr> suggestedRooms;
    ChatConversationPtr currentlySelectedPersonalConversationData;
    std::vector<ChatConversationPtr> personalConversations;
    std::vector<ChatUserPtr> personalMutedUsers;
    std::vector<ChatUserPtr> foundUsersForNewConversation;
    std::vector<ChatRoomPtr> joinedRooms;
    std::map<std::string, std::string> mutedRoomsStatus;
    ChatRoomPtr currentlySelectedRoomData;
    std::vector<ChatRoomMemberPtr> mutedRoomMembers;
    std::vector<ChatRoomMemberPtr> bannedRoomMembers;
};

inline ChatStaticDataStore ChatStaticData;

} // namespace velmora
