/*
 * Turns the chat's JSON into freshly made shared records. Parsers for one user, message, room or
 * conversation are reused by the list parsers, which differ in whether a bad element is skipped or
 * throws. The player's own id decides which messages are sent ones, who the other party is and
 * which options a member gets. ParseRoomMembers also stores the player's rights in ChatStaticData,
 * where ParseSingleRoomMember reads them, so the member list has to be parsed before someone who
 * joins later.
 */
#include "chat/model/ChatDataParser.h"

#include <algorithm>
#include <set>

#include "base/Strings.h"
#include "chat/model/ChatStaticData.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"

namespace velmora::ChatDataParser {
namespace {

std::string Required(const Json& record, std::string_view key) {
    return record.At(key).Text();
}

std::string RequiredPlayerText(const Json& record, std::string_view key) {
    return PlayerText(record.At(key));
}

// `user` must carry its id already: comparing it with the player's own id decides between sent and
// received.
ChatMessagePtr MessageFrom(const Json& message, ChatUserPtr user) {
    auto data = std::make_shared<ChatMessageData>();
    data->user = std::move(user);
    data->text = RequiredPlayerText(message, "text");
    data->time = ParseMessageTime(message.At("time"));
    data->Type = data->user->id == ChatStaticDataStore::OwnId() ? ChatMessageData::ChatMessageType::Sent
                                                                : ChatMessageData::ChatMessageType::Received;
    return data;
}

// A listed message travels as a text that holds its object.
Json ListedMessage(const Json& element) {
    const Json message = Json::Parse(element.Text());
    message.AsObject();
    return message;
}

// Text that is not a number counts as 0, which means no rights in a permission mask and nothing
// unread in a count.
int IntOf(const Json& value) {
    return ParseInt(value.Text()).value_or(0);
}

} // namespace

DateTime ParseMessageTime(const Json& time) {
    const std::string text = time.Text();
    // Three digits are cut off below, so a shorter text would leave no seconds to read.
    // "1700000000123" becomes 1700000000.
    if (text.size() < 4) throw JsonError("A message time is too short: " + text);
    const std::optional<int64_t> seconds = ParseLong(text.substr(0, text.size() - 3));
    if (!seconds) throw JsonError("A message time is not a number: " + text);
    return Utilities::UnixToDateTime(*seconds);
}

ChatUserPtr ParseChatUserData(const Json& memberInfo) {
    // Null means that there is no user here. ParseChatUserDataList and ParseRoomMembers skip it,
    // while ParseSingleRoomMember throws; a nickname missing beside a user id throws from here.
    if (!memberInfo.IsObject() || !memberInfo.Has("user_id")) return nullptr;
    auto user = std::make_shared<ChatUserData>();
    user->id = memberInfo["user_id"].Text();
    user->name = RequiredPlayerText(memberInfo, "nickname");
    const std::string avatar = memberInfo["avatar"].Text();
    user->avatarUrl = avatar.empty() ? StaticData.defaultAvatar : avatar;
    user->isOnline = memberInfo.TryGetBool("online");
    if (memberInfo.Has("created_room_id")) user->createdRoomId = memberInfo["created_room_id"].Text();
    return user;
}

std::vector<ChatUserPtr> ParseChatUserDataList(const Json& data) {
    std::vector<ChatUserPtr> users;
    for (const Json& element : data.AsList()) {
        if (ChatUserPtr user = ParseChatUserData(element)) users.push_back(std::move(user));
    }
    return users;
}

// Here the sender's fields lie in the message itself, unlike in ParseSingleNewMessageData, where
// they have an object of their own.
ChatMessagePtr ParseChatMessageData(const Json& messageInfo) {
    auto user = std::make_shared<ChatUserData>();
    user->id = Required(messageInfo, "sender_id");
    user->name = RequiredPlayerText(messageInfo, "sender_nickname");
    // A listed room message keeps an empty address as it came.
    user->avatarUrl = messageInfo.Has("avatar") ? messageInfo["avatar"].Text() : StaticData.defaultAvatar;
    return MessageFrom(messageInfo, std::move(user));
}

std::vector<ChatMessagePtr> ParseRoomChatMessages(const Json& data) {
    std::vector<ChatMessagePtr> messages;
    // Nothing is caught per element, so one unreadable message fails the whole list.
    for (const Json& element : data.AsList()) messages.push_back(ParseChatMessageData(ListedMessage(element)));
    return messages;
}

std::vector<ChatMessagePtr> ParsePersonalChatMessages(const Json& messagesData, const Json& userData) {
    // May be null. The other lady's messages then get an empty name and the default avatar instead
    // of failing.
    const ChatUserPtr other = ParseChatUserData(userData);
    std::vector<ChatMessagePtr> messages;
    for (const Json& element : messagesData.AsList()) {
        const Json message = ListedMessage(element);
        auto user = std::make_shared<ChatUserData>();
        user->id = Required(message, "sender_id");
        // Both names are decoded already; decoding again would turn a name such as "&amp;lt;" into "<".
        if (user->id == ChatStaticDataStore::OwnId()) {
            user->name = PlayerData.lady_name;
            user->avatarUrl = PlayerData.avatarUrl;
        } else if (other) {
            user->name = other->name;
            user->avatarUrl = other->avatarUrl;
        } else {
            user->avatarUrl = StaticData.defaultAvatar;
        }
        messages.push_back(MessageFrom(message, std::move(user)));
    }
    return messages;
}

ChatMessagePtr ParseSingleNewMessageData(const Json& data) {
    const Json& message = ObjectAt(data, "message");
    const Json& sender = ObjectAt(data, "sender");
    auto user = std::make_shared<ChatUserData>();
    user->id = Required(message, "sender_id");
    user->name = RequiredPlayerText(sender, "nickname");
    const std::string avatar = sender["avatar"].Text();
    // Only a missing key brings the default avatar; one that is present but empty stays empty,
    // whereas ParseChatUserData replaces both.
    user->avatarUrl = sender.Has("avatar") ? avatar : StaticData.defaultAvatar;
    return MessageFrom(message, std::move(user));
}

ChatRoomPtr ParseRoomData(const Json& roomInfo) {
    auto room = std::make_shared<ChatRoomData>();
    room->id = Required(roomInfo, "id");
    room->creatorId = Required(roomInfo, "creator_id");
    // The number is taken as it comes. One that RoomType does not list is neither a party nor
    // public, so ParseRooms leaves it out of suggestions.
    room->type = static_cast<ChatRoomData::RoomType>(roomInfo.At("type").AsInt());
    room->title = RequiredPlayerText(roomInfo, "title");
    room->description = RequiredPlayerText(roomInfo, "desc");
    room->isPromoted = roomInfo.Has("is_promoted") && roomInfo["is_promoted"].Text() != "0";
    room->usersInRoom = roomInfo.Has("members_count") ? roomInfo["members_count"].AsInt() : 1;
    // The flag and the creator's name may each come under two spellings; the one with an
    // underscore wins if both are there. With neither, the record's default stays.
    if (roomInfo.Has("is_private")) {
        room->isPrivate = roomInfo["is_private"].Text() != "0";
    } else if (roomInfo.Has("isPrivate")) {
        room->isPrivate = roomInfo["isPrivate"].Text() != "0";
    }
    if (roomInfo.Has("creator_nickname")) {
        room->creatorName = PlayerText(roomInfo["creator_nickname"]);
    } else if (roomInfo.Has("creatorNickname")) {
        room->creatorName = PlayerText(roomInfo["creatorNickname"]);
    }
    // The logo is itself a text that holds JSON, so it is parsed a second time and kept only if it
    // is a list.
    if (const std::string logo = roomInfo["logo"].Text(); !logo.empty()) {
        try {
            if (Json parsed = Json::Parse(logo); parsed.IsList()) room->logo = std::move(parsed);
        } catch (const JsonError&) {
            // A logo that does not read leaves the room without one.
        }
    }
    if (roomInfo.Has("isMuted")) room->isMuted = roomInfo["isMuted"].AsBool();
    return room;
}

// With `parseSuggestedRooms`, only the three public types stay, so home, private, club and party
// rooms are dropped. Without it, each room is kept.
std::vector<ChatRoomPtr> ParseRooms(const Json& data, bool parseSuggestedRooms) {
    using enum ChatRoomData::RoomType;
    std::vector<ChatRoomPtr> rooms;
    for (const Json& element : data.AsList()) {
        ChatRoomPtr room = ParseRoomData(element);
        const bool isPublic = room->type == Default || room->type == Room || room->type == CreatedRoom;
        if (!parseSuggestedRooms || isPublic) rooms.push_back(std::move(room));
    }
    return rooms;
}

// Leaves `userData` and `notificationsAmount` for the callers, which know the other party and the
// unread counts.
ChatConversationPtr ParseChatPersonalConversationData(const Json& data) {
    auto conversation = std::make_shared<ChatPersonalConversationData>();
    conversation->id = Required(data, "id");
    conversation->creatorId = Required(data, "creator_user_id");
    conversation->withUserId = Required(data, "with_user_id");
    conversation->createdOn = Required(data, "created_on");
    conversation->lastActive = Required(data, "last_active");
    conversation->lastMsgTime = Required(data, "last_msg_time");
    conversation->lastMessage = Required(data, "last_msg");
    return conversation;
}

ChatConversationPtr ParseConversationsData(const Json& personalConversationData, const Json& userData) {
    ChatConversationPtr conversation = ParseChatPersonalConversationData(personalConversationData);
    conversation->userData = ParseChatUserData(userData);
    return conversation;
}

ChatConversationPtr ParseConversationsData(const Json& newPersonalMessageData) {
    const Json& sender = ObjectAt(newPersonalMessageData, "sender");
    const bool isFromPlayer = sender.At("user_id").Text() == ChatStaticDataStore::OwnId();
    // The record should show the other lady, so a message that the player sent takes its receiver
    // instead of its sender. The key's spelling is the one the data uses and has to stay.
    const Json& party = isFromPlayer ? ObjectAt(newPersonalMessageData, "reciever") : sender;
    return ParseConversationsData(ObjectAt(newPersonalMessageData, "personal"), party);
}

std::vector<ChatConversationPtr> ParsePersonalConversationsData(const Json& personalConversationsData,
                                                                const Json& usersData, const Json& notifications) {
    const std::vector<ChatUserPtr> users = ParseChatUserDataList(usersData);
    const std::string ownId = ChatStaticDataStore::OwnId();
    std::vector<ChatConversationPtr> conversations;
    for (const Json& element : personalConversationsData.AsList()) {
        ChatConversationPtr conversation = ParseChatPersonalConversationData(element);
        // If the player is 7 and the conversation was created by 7 with 9, this is 9; created by 9
        // with 7, it is 9 again. The reference points into the conversation, which stays in place
        // until it is moved into the result.
        const std::string& partyId = conversation->OtherPartyId(ownId);
        const auto party = std::ranges::find_if(users, [&](const ChatUserPtr& user) { return user->id == partyId; });
        // A conversation whose other party is not among the users is left out, so the result can
        // be shorter than the input.
        if (party == users.end()) continue;
        conversation->userData = *party;
        if (notifications.IsObject()) conversation->notificationsAmount = IntOf(notifications[conversation->id]);
        conversations.push_back(std::move(conversation));
    }
    return conversations;
}

ChatMemberOptions OptionsFor(const ChatUserData& member, const ChatMemberPermissions& own,
                             const ChatMemberPermissions& theirs) {
    ChatMemberOptions options;
    // The player gets no options on herself, whatever her rights. For others, `canViewProfile` is
    // left to the caller.
    if (member.id == ChatStaticDataStore::OwnId()) return options;
    // A right works only on members who lack it themselves: with mask 3 against mask 1, the player
    // can ban but not mute.
    options.canBeMuted = own.mute && !theirs.mute;
    options.canBeBanned = own.ban && !theirs.ban;
    options.canOpenPrivateConversation = true;
    // Both changes need moderate and owner rights together, as in mask 12. The member's own
    // moderate right then picks one, so the two are never offered at once.
    options.canBePromotedToModerator = own.moderate && own.roomOwner && !theirs.moderate;
    options.canBeDemotedToMember = own.moderate && own.roomOwner && theirs.moderate;
    return options;
}

std::vector<ChatRoomMemberPtr> ParseRoomMembers(const Json& membersData, const Json& permissions,
                                                const Json& mutedMembers) {
    std::set<std::string> muted;
    if (mutedMembers.IsList()) {
        for (const Json& id : mutedMembers.Items()) muted.insert(id.Text());
    }
    const ChatMemberPermissions own(IntOf(permissions[ChatStaticDataStore::OwnId()]));
    // Kept for ParseSingleRoomMember, whose data brings no permissions. Each parsed list
    // overwrites it.
    ChatStaticData.currentLadyPermissions = own;
    std::vector<ChatRoomMemberPtr> members;
    for (const Json& element : membersData.AsList()) {
        ChatUserPtr user = ParseChatUserData(element);
        if (!user) continue;
        auto member = std::make_shared<ChatRoomMemberData>();
        member->roomPermissions = ChatMemberPermissions(IntOf(permissions[user->id]));
        member->isMuted = muted.contains(user->id);
        // Has to come before `user` is moved into the record below, since it reads the id through
        // it.
        member->options = OptionsFor(*user, own, *member->roomPermissions);
        member->options->canViewProfile = true;
        member->userData = std::move(user);
        members.push_back(std::move(member));
    }
    return members;
}

ChatRoomMemberPtr ParseSingleRoomMember(const Json& memberData) {
    auto member = std::make_shared<ChatRoomMemberData>();
    member->userData = ParseChatUserData(memberData);
    if (!member->userData) throw JsonError("A member who joined has no user id");
    // Someone who has just joined is taken to hold no rights, so the player's own rights alone
    // decide the options. If no member list has set those yet, they count as none too.
    member->roomPermissions = ChatMemberPermissions(0);
    member->options =
        OptionsFor(*member->userData, ChatStaticData.currentLadyPermissions.value_or(ChatMemberPermissions{}),
                   *member->roomPermissions);
    return member;
}

// Permissions and options stay unset, so OptionsOrNone offers nothing for these rows.
std::vector<ChatRoomMemberPtr> ParseRoomMembersSimple(const Json& data, bool isBanned) {
    std::vector<ChatRoomMemberPtr> members;
    for (ChatUserPtr& user : ParseChatUserDataList(data)) {
        auto member = std::make_shared<ChatRoomMemberData>();
        member->isBanned = isBanned;
        member->userData = std::move(user);
        members.push_back(std::move(member));
    }
    return members;
}

std::map<std::string, int> ParseRoomNotifications(const Json& data) {
    std::map<std::string, int> counts;
    if (!data.IsObject()) return counts;
    for (const auto& [id, value] : data.Members()) {
        // Zero and missing values are left out, so a room absent from the map has nothing unread.
        if (value.HasValue() && value.Text() != "0") counts[id] = value.AsInt();
    }
    return counts;
}

std::map<std::string, std::string> ParseMutedRoomsStatus(const Json& data) {
    std::map<std::string, std::string> status;
    if (!data.IsObject()) return status;
    // The text is stored as it came; IsRoomMuted interprets it later.
    for (const auto& [id, value] : data.Members()) status[id] = value.Text();
    return status;
}

// Counts chats, not messages: {"5": "3", "8": "0"} gives 1.
int CountChatsNotifications(const Json& data) {
    if (!data.IsObject()) return 0;
    return static_cast<int>(
        std::ranges::count_if(data.Members(), [](const auto& entry) { return entry.second.Text() != "0"; }));
}

} // namespace velmora::ChatDataParser
