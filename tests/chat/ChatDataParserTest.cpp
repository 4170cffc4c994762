/*
 * Feeds ChatDataParser with JSON as the server sends it, where numbers and flags come as strings
 * or as values, and fields may be missing. The tests fix the defaults, which records are left out
 * and which input throws. Some results depend on the player: her id decides whether a message was
 * sent or received, who the other lady of a conversation is, and what she may do to a member of a
 * room.
 */
#include <gmock/gmock.h>

#include "chat/model/ChatDataParser.h"
#include "chat/model/ChatStaticData.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The parser reads the global player record and writes to the global chat data, so both are set
// before each test.
class ChatDataParserTest : public CoreTest {
protected:
    ChatDataParserTest() {
        ChatStaticData = {};
        PlayerData.lady_id = 7;
        PlayerData.lady_name = "Me";
    }
};

TEST_F(ChatDataParserTest, ReadsUsersWithTheirDefaults) {
    const auto users = ChatDataParser::ParseChatUserDataList(Json::Parse(R"([
        {"user_id": 1, "nickname": "&lt;b&gt;Zo&amp;e", "online": true},
        {"nickname": "nobody"},
        {"user_id": "2", "nickname": "Ann", "avatar": "", "online": "TRUE", "created_room_id": "r9"},
        {"user_id": "3", "nickname": "Bea", "avatar": "a.png", "online": "1"}])"));
    // The record without a "user_id" is skipped, not filled with defaults.
    ASSERT_EQ(users.size(), 3u);
    // The entities in a nickname are decoded.
    EXPECT_EQ(users[0]->name, "<b>Zo&e");
    EXPECT_TRUE(users[0]->isOnline);
    EXPECT_EQ(users[0]->avatarUrl, StaticData.defaultAvatar);
    EXPECT_TRUE(users[1]->isOnline);
    EXPECT_EQ(users[1]->avatarUrl, StaticData.defaultAvatar);
    EXPECT_EQ(users[1]->createdRoomId, "r9");
    // As a flag, the text "1" does not mean online here, whereas true and "TRUE" do.
    EXPECT_FALSE(users[2]->isOnline);
    EXPECT_EQ(users[2]->avatarUrl, "a.png");
}

TEST_F(ChatDataParserTest, CutsTheMillisecondsOffAMessageTime) {
    const auto a = ChatDataParser::ParseChatMessageData(
        Json::Parse(R"({"sender_id":"7","sender_nickname":"Me","avatar":"","text":"hi","time":"1700000000999"})"));
    const auto b = ChatDataParser::ParseChatMessageData(
        Json::Parse(R"({"sender_id":"8","sender_nickname":"Ann","text":"yo","time":"1700000000000"})"));
    // Both times end up at 1700000000 seconds.
    EXPECT_EQ(a->time, b->time);
    // In a message, an empty avatar stays empty and just a missing one gets the default. The list
    // of users above replaces both.
    EXPECT_EQ(a->user->avatarUrl, "");
    EXPECT_EQ(b->user->avatarUrl, StaticData.defaultAvatar);
    EXPECT_EQ(a->Type, ChatMessageData::ChatMessageType::Sent);
    EXPECT_EQ(b->Type, ChatMessageData::ChatMessageType::Received);
    // Three digits are all milliseconds, so no seconds are left to read.
    EXPECT_THROW(ChatDataParser::ParseMessageTime(Json("999")), JsonError);
    EXPECT_THROW(ChatDataParser::ParseRoomChatMessages(Json::Parse(R"(["not an object"])")), JsonError);
}

TEST_F(ChatDataParserTest, ReadsRoomsAndKeepsOnlyPublicOnesAsSuggestions) {
    const Json rooms = Json::Parse(R"([
        {"id":"a","type":0,"creator_id":"1","title":"A &amp; B","desc":"d","is_private":"0","isPrivate":"1"},
        {"id":"b","type":5,"creator_id":"1","title":"B","desc":"d","isPrivate":"1","members_count":"9",
         "logo":"[{\"url\":\"x/back-6-4.png\"}]","isMuted":"TRUE","is_promoted":"1"},
        {"id":"c","type":6,"creator_id":"1","title":"C","desc":"d","logo":"not json"},
        {"id":"d","type":1,"creator_id":"1","title":"D","desc":"d"}, {"id":"e","type":2,"creator_id":"1","title":"E","desc":"d"},
        {"id":"f","type":3,"creator_id":"1","title":"F","desc":"d"}, {"id":"g","type":4,"creator_id":"1","title":"G","desc":"d"},
        {"id":"h","type":7,"creator_id":"1","title":"H","desc":"d"}, {"id":"i","type":8,"creator_id":"1","title":"I","desc":"d"}])");
    const auto all = ChatDataParser::ParseRooms(rooms, false);
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0]->title, "A & B");
    // When both spellings are present, "is_private" wins over "isPrivate"; room "b" shows that the
    // second still counts alone.
    EXPECT_FALSE(all[0]->isPrivate);
    // Without a "members_count", a room counts one member.
    EXPECT_EQ(all[0]->usersInRoom, 1);
    EXPECT_FALSE(all[0]->isPromoted);
    EXPECT_TRUE(all[1]->isPrivate);
    EXPECT_EQ(all[1]->usersInRoom, 9);
    EXPECT_TRUE(all[1]->logo.has_value());
    EXPECT_TRUE(all[1]->isMuted);
    EXPECT_TRUE(all[1]->isPromoted);
    // The logo is JSON inside a string. Text that cannot be read leaves the room without a logo
    // and does not fail the whole list.
    EXPECT_FALSE(all[2]->logo.has_value());

    std::vector<std::string> suggested;
    for (const ChatRoomPtr& room : ChatDataParser::ParseRooms(rooms, true)) suggested.push_back(room->id);
    // Types 0, 5 and 6 remain of the nine. The type decides, not the privacy flag: "b" is private
    // and still suggested.
    EXPECT_THAT(suggested, ElementsAre("a", "b", "c"));
}

TEST_F(ChatDataParserTest, MatchesEachConversationWithItsOtherLady) {
    const auto page = ChatDataParser::ParsePersonalConversationsData(
        Json::Parse(R"([
            {"id":"p1","creator_user_id":"7","with_user_id":"8","created_on":"","last_active":"","last_msg_time":"","last_msg":"a"},
            {"id":"p2","creator_user_id":"9","with_user_id":"7","created_on":"","last_active":"","last_msg_time":"","last_msg":"b"},
            {"id":"p3","creator_user_id":"7","with_user_id":"10","created_on":"","last_active":"","last_msg_time":"","last_msg":"c"}])"),
        Json::Parse(R"([{"user_id":"9","nickname":"Nine"},{"user_id":"8","nickname":"Eight"}])"),
        Json::Parse(R"({"p1":"3","p2":"x"})"));
    // "p3" is dropped, because the list of users has no lady with id 10.
    ASSERT_EQ(page.size(), 2u);
    // The users come in another order than the conversations and are matched by id. In "p1" the
    // player is the creator, so the other lady is "with_user_id"; in "p2" it is the reverse.
    EXPECT_EQ(page[0]->userData->name, "Eight");
    EXPECT_EQ(page[0]->notificationsAmount, 3);
    EXPECT_EQ(page[1]->userData->name, "Nine");
    // A count that is not a number reads as 0.
    EXPECT_EQ(page[1]->notificationsAmount, 0);
}

TEST_F(ChatDataParserTest, DerivesWhatSheMayDoFromBothMasks) {
    struct Case {
        int own;
        int theirs;
        bool mute, ban, promote, demote;
    };
    // Her rights come from comparing two masks. With 12 she may promote a member with 0 and demote
    // one with 4. With 3 she may mute and ban a member with 0, but not one who also has 3. With 4
    // alone she may do none of these.
    for (const Case& test : {Case{12, 0, false, false, true, false}, Case{12, 4, false, false, false, true},
                             Case{3, 0, true, true, false, false}, Case{3, 3, false, false, false, false},
                             Case{4, 0, false, false, false, false}}) {
        // The two masks are written differently on purpose of the case: hers as a number, the
        // other's as a string, and both must be read.
        const auto members = ChatDataParser::ParseRoomMembers(
            Json::Parse(R"([{"user_id":"8","nickname":"Eight"},{"user_id":"7","nickname":"Me"}])"),
            Json::Parse(R"({"7":)" + std::to_string(test.own) + R"(,"8":")" + std::to_string(test.theirs) + R"("})"),
            Json::Parse(R"(["8"])"));
        SCOPED_TRACE(testing::Message() << test.own << " over " << test.theirs);
        const ChatMemberOptions& other = *members[0]->options;
        EXPECT_TRUE(members[0]->isMuted);
        EXPECT_TRUE(other.canViewProfile && other.canOpenPrivateConversation);
        EXPECT_EQ(other.canBeMuted, test.mute);
        EXPECT_EQ(other.canBeBanned, test.ban);
        EXPECT_EQ(other.canBePromotedToModerator, test.promote);
        EXPECT_EQ(other.canBeDemotedToMember, test.demote);
        const ChatMemberOptions& herself = *members[1]->options;
        // Her own entry offers none of these, whatever her mask is.
        EXPECT_FALSE(herself.canBeMuted || herself.canBeBanned || herself.canOpenPrivateConversation);
        // Parsing the members also stores the player's own rights in the shared chat data; bit 4
        // is the one that lets her moderate.
        EXPECT_EQ(ChatStaticData.currentLadyPermissions->moderate, (test.own & 4) != 0);
    }
}

TEST_F(ChatDataParserTest, CountsOnlyRoomsAndConversationsWithUnreadMessages) {
    const Json map = Json::Parse(R"({"a":"0","b":2,"c":"1"})");
    EXPECT_THAT(ChatDataParser::ParseRoomNotifications(map), ElementsAre(Pair("b", 2), Pair("c", 1)));
    // Counts the chats with unread messages, so "b" with 2 and "c" with 1 make 2, not 3.
    EXPECT_EQ(ChatDataParser::CountChatsNotifications(map), 2);
    EXPECT_EQ(ChatDataParser::CountChatsNotifications(Json()), 0);
    // A boolean becomes the text "True", while a string is kept as it was written.
    EXPECT_THAT(ChatDataParser::ParseMutedRoomsStatus(Json::Parse(R"({"a":true,"b":"false"})")),
                ElementsAre(Pair("a", "True"), Pair("b", "false")));
}

TEST_F(ChatDataParserTest, ARecordWithoutOptionsOffersNone) {
    const auto banned =
        ChatDataParser::ParseRoomMembersSimple(Json::Parse(R"([{"user_id":"8","nickname":"E"}])"), true);
    ASSERT_EQ(banned.size(), 1u);
    EXPECT_FALSE(banned[0]->options.has_value());
    // Gives callers a set of options with everything off, so they need not ask whether the record
    // had any.
    const ChatMemberOptions none = banned[0]->OptionsOrNone();
    EXPECT_FALSE(none.canViewProfile || none.canBeMuted || none.canBeBanned || none.canBePromotedToModerator ||
                 none.canBeDemotedToMember || none.canOpenPrivateConversation);
}

} // namespace
} // namespace velmora
