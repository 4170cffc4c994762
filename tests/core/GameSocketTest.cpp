/*
 * Follows the game socket from the request for its connection data to the events pushed over it.
 * The manager first asks the server for an address and rooms, then opens a fake socket, which the
 * tests accept, drop and push to by hand. Rooms, waiting callbacks and event handlers belong to
 * the manager and not to the socket, so the tests check what is carried over a reconnection and
 * what ends with a sign-in or a closing.
 */
#include <gmock/gmock.h>

#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GameSocketTest : public CoreTest {
protected:
    static constexpr char kData[] =
        R"({"status":"1","data":{"serverAddress":"http://live","userRoom":"u","globalRoom":"g","ladyId":2,"token":"t"}})";

    FakeSocket& Connect() {
        manager.GetSocketConnectionData();
        Answer("socket/get/connectiondata", kData);
        // Each accepted answer creates a new socket, so the newest one is at the back.
        return *platform.fakeSockets.created.back();
    }

    static std::vector<std::string> TakeEmitted(FakeSocket& socket) {
        std::vector<std::string> lines;
        // The list is emptied as it is read, so each call returns only what was sent since the
        // last one.
        for (const auto& [event, arguments] : std::exchange(socket.emitted, {}))
            lines.push_back(event + " " + arguments.at(0).Text());
        return lines;
    }

    GameSocketManager& manager = *GameSocketManager::Instance;
};

TEST_F(GameSocketTest, ConnectsOnlyWithAcceptedData) {
    manager.GetSocketConnectionData();
    Answer("socket", R"({"status":"0","message":"Closed."})");
    // Joining a room with no connection must neither fail nor open one.
    manager.JoinSocketRoom("early");
    EXPECT_EQ(shell.dialogs.at(0).description, "Closed.");
    EXPECT_TRUE(platform.fakeSockets.created.empty());

    FakeSocket& socket = Connect();
    EXPECT_EQ(socket.options.url, "http://live/socket.io/");
    EXPECT_THAT(socket.options.query,
                ElementsAre(Pair("userRoom", "u"), Pair("joinedRooms", "g"), Pair("ladyId", "2"), Pair("token", "t")));
    Connect();
    // A second sign-in gives up the first socket, so two connections never stay open side by side.
    EXPECT_FALSE(socket.isWanted);
}

TEST_F(GameSocketTest, RejoinsTheRoomsThatWereNotLeftMeanwhile) {
    FakeSocket& socket = Connect();
    socket.Accept();
    manager.JoinSocketRoom("guild");
    manager.JoinSocketRoom("party");
    socket.Drop();
    manager.LeaveSocketRoom("party");
    int lateRuns = 0;
    manager.WhenConnected({owner, [&] { ++lateRuns; }});

    for (int round = 0; round < 2; ++round) {
        // Clears what was sent before this connection; in the first round that is the two original
        // joins.
        TakeEmitted(socket);
        socket.Accept();
        EXPECT_THAT(TakeEmitted(socket), ElementsAre("join.room guild"));
        socket.Drop();
    }
    // The callback was added while the socket was down, so it runs at the first return and not
    // again at the second.
    EXPECT_EQ(lateRuns, 1);
}

TEST_F(GameSocketTest, WhatIsSubscribedDuringANewSignInWaitsForTheNewConnection) {
    Connect().Accept();
    manager.GetSocketConnectionData();
    bool hasRun = false;
    manager.WhenConnected({owner, [&] { hasRun = true; }});
    // The old socket is still accepted here, but new data has been asked for, so the callback is
    // kept for the socket that will replace it.
    EXPECT_FALSE(hasRun);
    Answer("socket", kData);
    platform.fakeSockets.created.back()->Accept();
    EXPECT_TRUE(hasRun);
}

TEST_F(GameSocketTest, NothingOfAConnectionOutlivesItsClosing) {
    FakeSocket& reconnecting = Connect();
    reconnecting.Accept();
    manager.JoinSocketRoom("guild");
    reconnecting.Drop();
    manager.GetSocketConnectionData();
    manager.CloseConnection();
    // This answers a request made before the closing. It must not open a socket, so the count
    // below stays at the one from the start.
    Answer("socket", kData);
    EXPECT_FALSE(reconnecting.isWanted);
    EXPECT_EQ(platform.fakeSockets.created.size(), 1u);

    FakeSocket& next = Connect();
    next.Accept();
    // The guild room was joined before the closing and is forgotten with it, unlike after a mere
    // drop.
    EXPECT_THAT(TakeEmitted(next), ElementsAre());
}

TEST_F(GameSocketTest, EachGroupHasOneHandlerForAnEvent) {
    FakeSocket& socket = Connect();
    socket.Accept();
    std::string heard;
    const auto note = [&](char letter) {
        return GameSocketManager::Handler{owner, [&heard, letter] { heard += letter; }};
    };
    const auto push = [&] {
        socket.Push("chat");
        return std::exchange(heard, "");
    };

    manager.SubscribeGuildEvent("chat", note('a'));
    manager.SubscribeGuildEvent("chat", note('b'));
    manager.SubscribePartyEvent("chat", note('c'));
    // The guild's first handler keeps its place and 'b' is ignored, while the party has a place of
    // its own for the same event.
    EXPECT_EQ(push(), "ac");
    // Renewing the owner ends the handlers bound to it, 'a' and 'c' alike. The guild's place is
    // then free, so 'd' is taken where 'b' was not.
    owner.Renew();
    manager.SubscribeGuildEvent("chat", note('d'));
    EXPECT_EQ(push(), "d");
    manager.UnsubscribeGuildEvents();
    EXPECT_EQ(push(), "");
}

} // namespace
} // namespace velmora
