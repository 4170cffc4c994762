#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "chat/model/ChatMessageData.h"
#include "chat/model/ChatPersonalConversationData.h"
#include "chat/model/ChatRoomData.h"
#include "chat/model/ChatRoomMemberData.h"

namespace velmora {

/// Reads the items of the chat's events into records. A required key that is missing throws, and so drops the event.
namespace ChatDataParser {

ChatUserPtr ParseChatUserData(const Json& memberInfo);
std::vector<ChatUserPtr> ParseChatUserDataList(const Json& data);
ChatMessagePtr ParseChatMessageData(const Json& messageInfo);
std::vector<ChatMessagePtr> ParseRoomChatMessages(const Json& data);
std::vector<ChatMessagePtr> ParsePersonalChatMessages(const Json& messagesData, const Json& userData);
ChatMessagePtr ParseSingleNewMessageData(const Json& data);
ChatRoomPtr ParseRoomData(const Json& roomInfo);
inline ChatRoomPtr ParseRoom(const Json& data) {
    return ParseRoomData(data);
}
std::vector<ChatRoomPtr> ParseRooms(const Json& data, bool parseSuggestedRooms);
ChatConversationPtr ParseChatPersonalConversationData(const Json& data);
ChatConversationPtr ParseConversationsData(const Json& personalConversationData, const Json& userData);
ChatConversationPtr ParseConversationsData(const Json& newPersonalMessageData);
std::vector<ChatConversationPtr> ParsePersonalConversationsData(const Json& personalConversationsData,
                                                                const Json& usersData, const Json& notifications);
std::vector<ChatRoomMemberPtr> ParseRoomMembers(const Json& membersData, const Json& permissions,
                                                const Json& mutedMembers);
ChatRoomMemberPtr ParseSingleRoomMember(const Json& memberData);
std::vector<ChatRoomMemberPtr> ParseRoomMembersSimple(const Json& data, bool isBanned);
std::map<std::string, int> ParseRoomNotifications(const Json& data);
std::map<std::string, std::string> ParseMutedRoomsStatus(const Json& data);
int CountChatsNotifications(const Json& data);

/// What the player may do to `member`, given her own rights.
ChatMemberOptions OptionsFor(const ChatUserData& member, const ChatMemberPermissions& own,
                             const ChatMemberPermissions& theirs);
/// The time of a message, whose milliseconds are cut off.
DateTime ParseMessageTime(const Json& time);

} // namespace ChatDataParser

} // namespace velmora
