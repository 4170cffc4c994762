/*
 * Drives ChatController through fake sockets: a test connects, accepts the socket, pushes server
 * events and then looks at what the controller sent, at the footer's badge or at the shared chat
 * data. The order matters, since the server asks for the credentials before it reports success,
 * and only the success leads to requests for data. The last tests leave the socket aside and check
 * the paging of the message and conversation lists on their own.
 */
#include <gmock/gmock.h>

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatPersonalConversationsScroller.h"
#include "chat/views/ChatScrollController.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "shell/hud/FooterBar.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ErrorPopupController.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The chat data, the player and the server settings are globals shared between tests, so the
// constructor fills in what a handshake reads before a test connects. The controller is also
// published through its static instance.
class ChatConnectionTest : public ShellTest {
protected:
    ChatConnectionTest() {
        ChatStaticData = {};
        PlayerData.lady_id = 7;
        ServerData.chat_url = "http://chat.test";
        ServerData.version = "int";
        StaticData.chatSockConnectionTimestamp = 1700;
        StaticData.chatSockToken = "h";
        StaticData.chatAuthData = Json::Parse(R"({"key":"k"})");
        chat = Root()->AddChild("chat")->Add<ChatController>();
        ChatController::instance = chat;
    }

    // Runs before the destructor of ShellTest, so the static pointer is cleared while the base
    // part of the fixture still stands.
    ~ChatConnectionTest() override { ChatController::instance = nullptr; }

    // Returns the newest socket. Tests hold on to the earlier ones too, to see what becomes of
    // them once they are replaced.
    FakeSocket& Connect() {
        chat->Connect();
        return *platform.fakeSockets.created.back();
    }

    static std::vector<std::string> Events(FakeSocket& socket) {
        std::vector<std::string> events;
        // The exchange empties the socket's record, so each call returns just the events sent
        // since the last one.
        for (const auto& emitted : std::exchange(socket.emitted, {})) events.push_back(emitted.event);
        return events;
    }

    ChatController* chat = nullptr;
};

TEST_F(ChatConnectionTest, ShakesHandsWithTheCurrentCredentials) {
    FakeSocket& socket = Connect();
    EXPECT_EQ(socket.options.url, "http://chat.test/socket.io/");
    // The timestamp and the lady's id are numbers in the records but go into the token as strings.
    EXPECT_THAT(socket.options.query, ElementsAre(Pair("project", "vl"), Pair("version", "int"),
                                                  Pair("token", R"({"timestamp":"1700","ladyId":"7","hash":"h"})")));
    socket.Accept();
    socket.Push("Request.Auth");
    ASSERT_EQ(socket.emitted.size(), 1u);
    EXPECT_EQ(socket.emitted[0].event, "Auth");
    EXPECT_EQ(socket.emitted[0].arguments.at(0)["key"].Text(), "k");
    socket.emitted.clear();

    socket.Push("Auth.Success");
    EXPECT_TRUE(chat->isAuthenticated);
    // With the chat window closed, a sign-in fetches the unread counts for the badge and the list
    // of rooms.
    EXPECT_THAT(Events(socket), ElementsAre("Fetch.User.Personal.Chats.Notifications", "Fetch.User.Rooms.Notifications",
                                            "Fetch.Rooms.List"));
}

// A connection that is still connecting, or retrying after a drop, must not live on beside the next one: it would
// deliver every event twice, and after logout it would carry the old session's messages.
TEST_F(ChatConnectionTest, ReplacesOrClosesAConnectionInAnyState) {
    // Left unaccepted, this socket is still connecting when the next Connect replaces it.
    FakeSocket& connecting = Connect();
    FakeSocket& dropped = Connect();
    EXPECT_FALSE(connecting.isWanted);
    dropped.Accept();
    // A dropped socket may come back by itself, so the next Connect has to give it up as well.
    dropped.Drop();
    FakeSocket& current = Connect();
    EXPECT_FALSE(dropped.isWanted);

    connecting.Push("Request.Auth");
    dropped.Push("Request.Auth");
    // Events from sockets that were replaced are ignored; the count moves only with the current
    // one.
    EXPECT_EQ(chat->authRequestCount, 0);
    current.Accept();
    current.Push("Request.Auth");
    EXPECT_EQ(chat->authRequestCount, 1);

    current.Drop();
    chat->CloseChatConnection();
    EXPECT_FALSE(current.isWanted);
    EXPECT_FALSE(chat->IsSocketConnected());
    // A message that arrives after the close must not reach the badge.
    current.Push("New.Personal.Message", Json::Parse(R"({"personal_id":"p1"})"));
    EXPECT_EQ(gui.Footer->ChatCount(), 0);
}

// A server that turns the credentials down keeps the socket open and never says "Auth.Success": the window must not
// load over it and stay empty, but wait for the sign-in and then say that the chat cannot be reached.
TEST_F(ChatConnectionTest, ASocketThatIsNeverSignedInEndsTheWaitInTheErrorPopup) {
    FakeSocket& refused = Connect();
    refused.Accept();
    refused.Push("Request.Auth");
    ASSERT_TRUE(chat->IsSocketConnected());
    ASSERT_FALSE(chat->isAuthenticated);

    chat->OnClickOpenChat();
    FakeSocket& again = *platform.fakeSockets.created.back();
    // Opening the window does not settle for the socket that is connected but not signed in; it
    // starts a new one.
    EXPECT_NE(&again, &refused);
    again.Accept();
    // One step more than the wait allows, and half a second on top, so that the popup has had time
    // to appear.
    RunFor(ChatController::kConnectionWaitStep * (ChatController::kConnectionWaitSteps + 1) + 0.5);
    const ErrorPopupController* popup = FindAnywhere<ErrorPopupController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->questionText->Text(), Translate("chat_connect_error_desc"));
    EXPECT_THAT(Events(again), testing::Not(testing::Contains("Fetch.Joined.Rooms")));
}

TEST_F(ChatConnectionTest, WithoutAWindowEachLiveMessageRaisesTheBadgeUnlessItsRoomIsMuted) {
    FakeSocket& socket = Connect();
    socket.Accept();
    socket.Push("User.Personal.Chats.Notifications.Fetched", Json::Parse(R"({"p1":"3"})"));
    socket.Push("User.Room.Chats.Notifications.Fetched",
                Json::Parse(R"({"notifications":{"r1":2,"r2":"0"},"mutedRooms":{"r3":"TRUE"}})"));
    // The badge counts chats, not messages: "p1" and "r1" make 2, although they hold five
    // messages, and "r2" with none is left out.
    EXPECT_EQ(gui.Footer->ChatCount(), 2);

    socket.Push("New.Personal.Message", Json::Parse(R"({"personal_id":"p9"})"));
    socket.Push("New.Room.Message", Json::Parse(R"({"room_id":"r3"})"));
    socket.Push("New.Room.Message", Json::Parse(R"({"room_id":"r4"})"));
    // "p9" and "r4" raise it by one each, while "r3" is muted; its "TRUE" counts in capitals.
    EXPECT_EQ(gui.Footer->ChatCount(), 4);

    socket.Push("User.Personal.Chats.Notifications.Fetched", Json::Parse("{}"));
    // Fetched counts replace what the live messages added: the badge falls from 4 to 1, which is
    // "r1" from the room counts.
    EXPECT_EQ(gui.Footer->ChatCount(), 1);
}

TEST_F(ChatConnectionTest, SuggestsTheEmptiestRoomsFirst) {
    FakeSocket& socket = Connect();
    socket.Accept();
    socket.Push("Rooms.List.Fetched", Json::Parse(R"({"rooms":[
        {"id":"5","type":0,"creator_id":"1","title":"Five","desc":"","members_count":5},
        {"id":"z","type":5,"creator_id":"1","title":"Zeta","desc":"","members_count":3},
        {"id":"g","type":4,"creator_id":"1","title":"Club","desc":"","members_count":1},
        {"id":"a","type":6,"creator_id":"1","title":"Alpha","desc":"","members_count":3}]})"));
    std::vector<std::string> order;
    for (const ChatRoomPtr& room : ChatStaticData.suggestedRooms) order.push_back(room->title);
    // Rooms are ordered by their members, and a tie keeps the server's order, so "Zeta" stays
    // before "Alpha" with 3 each. "Club" has the fewest but is of a type that is not suggested.
    EXPECT_THAT(order, ElementsAre("Zeta", "Alpha", "Five"));
}

TEST_F(ChatConnectionTest, AskedAgainForTheSuggestionsOnlyAfterTheConnectionWasClosed) {
    chat->isChatOpened = true;
    FakeSocket& first = Connect();
    first.Accept();
    first.Push("Auth.Success");
    EXPECT_THAT(Events(first), ElementsAre("Fetch.Joined.Rooms", "Fetch.Rooms.List"));
    first.Push("Auth.Success");
    // A second sign-in fetches the joined rooms again but not the suggestions.
    EXPECT_THAT(Events(first), ElementsAre("Fetch.Joined.Rooms"));

    FakeSocket& reopened = Connect();
    reopened.Accept();
    reopened.Push("Auth.Success");
    // A new socket alone does not bring the request for suggestions back either.
    EXPECT_THAT(Events(reopened), ElementsAre("Fetch.Joined.Rooms"));
    chat->CloseChatConnection();
    // Set again so that the sign-in finds the window open, whatever the close did to the flag.
    chat->isChatOpened = true;
    FakeSocket& after = Connect();
    after.Accept();
    after.Push("Auth.Success");
    EXPECT_THAT(Events(after), ElementsAre("Fetch.Joined.Rooms", "Fetch.Rooms.List"));
}

TEST_F(ChatConnectionTest, OlderMessagesStartAfterTheLiveOnesReceivedSinceTheFirstPage) {
    ChatScrollController list;
    list.messagesPerPage = 20;
    list.addedMessagesCount = 3;
    list.NextPage();
    // The next page starts at 20 + 3: the three live messages pushed the older ones further down
    // the server's list, and without them in the sum three lines would come twice.
    EXPECT_EQ(list.startIndex, 23);
    EXPECT_EQ(list.startIndex + list.messagesPerPage, 43);
}

// A page or a line that comes while the pane is hidden is kept for when it shows, and a room that opens next starts
// from an empty list whatever the last one held.
TEST_F(ChatConnectionTest, KeepsWhatComesWhileThePaneIsHiddenAndForgetsItForTheNextRoom) {
    const auto message = [](std::string sender) {
        auto data = std::make_shared<ChatMessageData>();
        data->user = std::make_shared<ChatUserData>(ChatUserData{.id = std::move(sender)});
        return data;
    };
    ChatScrollController list;
    list.messagesPerPage = 2;
    list.ResetPaging();
    list.LoadData({message("newer"), message("older")}, true);
    EXPECT_TRUE(list.isScrollerLoaded);
    // The page is full, with 2 of 2 messages, so more may follow. The single message further down
    // does not fill its page and ends the list.
    EXPECT_TRUE(list.hasMoreMessages);
    list.InsertNewMessage(message("live"));
    std::vector<std::string> senders;
    for (const ChatMessagePtr& kept : list.messagesData()) senders.push_back(kept->user->id);
    // A page arrives with the newest message first and is kept the other way round; a live message
    // goes to the end.
    EXPECT_THAT(senders, ElementsAre("older", "newer", "live"));
    EXPECT_EQ(list.addedMessagesCount, 1);

    list.ResetPaging();
    EXPECT_TRUE(list.messagesData().empty());
    EXPECT_EQ(list.addedMessagesCount, 0);
    list.LoadData({message("one")}, true);
    EXPECT_FALSE(list.hasMoreMessages);
}

TEST_F(ChatConnectionTest, TheConversationsWindowFollowsAddedAndRemovedConversations) {
    ChatPersonalConversationsScroller list;
    list.startIndex = 25;
    list.endIndex = 50;
    auto started = std::make_shared<ChatPersonalConversationData>(ChatPersonalConversationData{.id = "new"});
    list.AddConversation(started);
    // A conversation that is added moves both ends of the window by one, so that the next page
    // neither repeats nor skips an entry.
    EXPECT_EQ(list.startIndex, 26);
    EXPECT_EQ(list.endIndex, 51);
    list.RemoveConversation(started);
    // A conversation that the list does not hold leaves the window where it is: two removals take
    // off just one.
    list.RemoveConversation(std::make_shared<ChatPersonalConversationData>());
    EXPECT_EQ(list.startIndex, 25);
    EXPECT_EQ(list.endIndex, 50);

    list.startIndex = 0;
    list.endIndex = 25;
    auto listed = std::make_shared<ChatPersonalConversationData>(ChatPersonalConversationData{.id = "p1"});
    ChatStaticData.personalConversations.push_back(listed);
    list.RemoveConversation(listed);
    // The window follows the removal even at the top of the list: 0 becomes -1 and is not held at
    // zero.
    EXPECT_EQ(list.startIndex, -1);
    EXPECT_EQ(list.endIndex, 24);
}

} // namespace
} // namespace velmora
