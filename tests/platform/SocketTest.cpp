/*
 * Drives the socket client against the Node peer over real connections, with timeouts and retry
 * delays on the manual clock. A Client opens its connection as it is built and logs each signal as
 * a line of text; Await polls until a line with a given beginning has come and drops the log up to
 * and including it, so tests can follow signals in order and compare what is left. The last two
 * tests check the parsing of packets and addresses without a connection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/NetworkTest.h"
#include "platform/net/SocketIoPacket.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// A connection, with all that it has signalled.
struct Client : Tracked {
    Client(Platform& platform, SocketOptions options) : socket(platform.sockets.Create(std::move(options))) {
        socket->onConnect.Connect(this, [this] { log.emplace_back("connect"); });
        socket->onDisconnect.Connect(this, [this] { log.emplace_back("disconnect"); });
        socket->onError.Connect(this, [this](const std::string& cause) { log.push_back("error " + cause); });
        socket->onEvent.Connect(
            this, [this](const std::string& name, const Json& payload) { log.push_back(name + " " + payload.Text()); });
        // Comes after the handlers are attached, so that no signal is missed.
        socket->Open();
    }

    /// Whether a line that begins so has come since the last time that one did.
    bool Heard(std::string_view start) {
        const auto found = std::ranges::find_if(log, [&](const std::string& line) { return line.starts_with(start); });
        if (found == log.end()) return false;
        // Lines before the match go as well, so tests have to wait for lines in the order they
        // come: waiting for hello also drops the connect before it.
        log.erase(log.begin(), found + 1);
        return true;
    }

    std::shared_ptr<SocketConnection> socket;
    std::vector<std::string> log;
};

struct SocketTest : NetworkTest {
    SocketOptions Plain() const { return {Url("/socket.io/")}; }

    void Await(Client& client, std::string_view start) {
        PollUntil([&] { return client.Heard(start); });
    }
};

TEST_F(SocketTest, TwoConnectionsCarryTheirQueriesAndEvents) {
    Client game(*platform, {Url("/socket.io/"), {{"z", "1"}, {"token", R"({"a":"b c&"})"}}});
    Client chat(*platform, Plain());
    // Emitted before the connection is up, so it has to be held back and sent once it is.
    chat.socket->Emit("echo", {"sent early"});
    Await(game, "hello /socket.io/?EIO=4&transport=websocket&z=1&token=%7B%22a%22%3A%22b%20c%26%22%7D");
    Await(chat, R"(echo ["sent early"])");

    game.socket->Emit("echo", {Json::Object{{"text", "é\n"}, {"on", true}}});
    game.socket->Emit("echo");
    platform->sockets.Sync();
    // Runs no frame, so the single Poll below has to deliver both echoes.
    AwaitIdle();
    platform->Poll();
    EXPECT_THAT(game.log, ElementsAre(R"(echo [{"text":"é\n","on":true}])", "echo []"));
    EXPECT_THAT(chat.log, ElementsAre());
}

TEST_F(SocketTest, AnswersPingsAndLeavesAServerThatFallsSilent) {
    Client client(*platform, Plain());
    Await(client, "hello");
    // The exchange of "ping me" and "ponged" restarts the count of silence. Another 44 seconds
    // leave the connection open, and 46 end it.
    Pass(44);
    client.socket->Emit("ping me");
    Await(client, "ponged");
    Pass(44);
    EXPECT_TRUE(client.socket->IsOpen());
    Pass(2);
    EXPECT_THAT(client.log, ElementsAre("disconnect", "error Ping timed out"));
    // The longest first retry delay, as the first range in BacksOffFromOneSecondToFive has it.
    Pass(1.5);
    Await(client, "connect");
}

TEST_F(SocketTest, ComesBackAfterAServerRestart) {
    Client client(*platform, Plain());
    client.socket->Emit("restart");
    Await(client, "disconnect");
    client.socket->Emit("echo", {"while away"});
    PollUntil([&] {
        // Time moves only while nothing is under way, so the retry delay runs out but a connection
        // attempt in progress does not time out.
        if (!platform->IsBusy()) clock.Advance(0.5);
        return client.Heard(R"(echo ["while away"])");
    });
}

TEST_F(SocketTest, BacksOffFromOneSecondToFive) {
    Client client(*platform, {"http://127.0.0.1:" + silentPort + "/socket.io/"});
    // The delays of 1, 2, 4 and then 5 seconds vary by half either way and are cut at 5: 4 would
    // give 2 to 6, hence 2 to 5.
    const std::pair<double, double> ranges[] = {{0.5, 1.5}, {1, 3}, {2, 5}, {2.5, 5}, {2.5, 5}, {2.5, 5}};
    for (const auto [shortest, longest] : ranges) {
        Pass(19.9);
        EXPECT_FALSE(client.Heard("error"));
        Pass(0.2);
        EXPECT_TRUE(client.Heard("error Connection timed out"));
        const double failedAt = clock.Now();
        while (!platform->IsBusy() && clock.Now() < failedAt + 10) Pass(0.01);
        // The platform turns busy when the next attempt begins, which ends the delay. The clock
        // moves in steps of 0.01, hence the small allowance.
        EXPECT_THAT(clock.Now() - failedAt, testing::AllOf(testing::Ge(shortest), testing::Le(longest + 0.02)));
    }
}

TEST_F(SocketTest, ClosesInAnyState) {
    Client connecting(*platform, Plain());
    connecting.socket->Close();
    Client waiting(*platform, {"ws://127.0.0.1:1/socket.io/"});
    // The failed attempt leaves this client waiting for its next try, which is the state to close
    // it in.
    Await(waiting, "error");
    waiting.socket->Close();
    Client dropped(*platform, Plain());
    // Destroys the connection from within its own signal. The logging handler was attached earlier
    // and has already noted the connect.
    dropped.socket->onConnect.Connect(this, [&] { dropped.socket.reset(); });
    Client open(*platform, Plain());
    Await(open, "hello");
    open.socket->Close();
    open.socket->Close();

    Client witness(*platform, Plain());
    PollUntil([&] { return !dropped.socket; });
    PollUntil([&] {
        witness.socket->Emit("count");
        // The peer counts one connection, the witness's own, once the others are gone on its side
        // too.
        return witness.Heard("count 1");
    });
    // Longer than the longest retry delay, so a closed connection that still meant to come back
    // would have made the platform busy.
    Pass(30);
    EXPECT_FALSE(platform->IsBusy());
    EXPECT_THAT(connecting.log, ElementsAre());
    EXPECT_THAT(waiting.log, ElementsAre());
    EXPECT_THAT(dropped.log, ElementsAre("connect"));
    // The second Close adds no second disconnect.
    EXPECT_THAT(open.log, ElementsAre("disconnect"));
    open.socket->Open();
    Await(open, "connect");
}

TEST_F(SocketTest, StaysAwayWhenItIsNotWanted) {
    Client refused(*platform, {Url("/socket.io/"), {{"token", "bad"}}});
    Client kicked(*platform, Plain());
    Client lost(*platform, {"ftp://somewhere/"});
    kicked.socket->Emit("kick");
    Await(refused, "error Who are you?");
    Await(kicked, "disconnect");
    Await(lost, "error");
    // A refusal by the server, a disconnect it asked for and an address that cannot be used are
    // final: after a minute, far beyond any retry delay, nothing is under way.
    Pass(60);
    EXPECT_FALSE(platform->IsBusy());
}

TEST_F(SocketTest, ChecksCertificatesAndHostNames) {
    const auto connect = [&](const std::string& host) {
        // A new platform for each host, so that nothing set up under the former certificate
        // settings carries over.
        Relaunch();
        Client client(*platform, {"https://" + host + ":" + securePort + "/socket.io/"});
        PollUntil([&] { return !client.log.empty(); });
        return client.log.front();
    };
    EXPECT_THAT(connect("localhost"), StartsWith("error certificate verify failed"));
    setenv("SSL_CERT_FILE", (folder.Path() / "cert.pem").c_str(), 1);
    EXPECT_EQ(connect("localhost"), "connect");
    // The certificate is accepted for localhost by now, so this failure comes from the host name
    // not matching.
    EXPECT_THAT(connect("127.0.0.1"), StartsWith("error certificate verify failed"));
    // The environment belongs to the whole process and would reach later tests.
    unsetenv("SSL_CERT_FILE");
}

TEST(SocketIoPacketTest, TellsEventsFromNoise) {
    using Kind = SocketIoPacket::Kind;
    // An event starts with 4 for a message and 2 for an event; the 17 in the first case is an
    // acknowledgement id. Other namespaces and binary events are well formed but ignored, and an
    // event without a name in text is malformed.
    const std::pair<const char*, Kind> cases[] = {
        {R"(4217["asks for an ack"])", Kind::Event},
        {R"(42/,["named root"])", Kind::Event},
        {R"(42/admin,["elsewhere"])", Kind::Ignored},
        {R"(451-["binary",{}])", Kind::Ignored},
        {"", Kind::Malformed},
        {"4", Kind::Malformed},
        {"42", Kind::Malformed},
        {"42[]", Kind::Malformed},
        {"42[7]", Kind::Malformed},
        {"0{}", Kind::Malformed},
    };
    for (const auto& [message, kind] : cases) EXPECT_EQ(SocketIoPacket::Parse(message).kind, kind) << message;
}

TEST(SocketIoPacketTest, ReadsAddresses) {
    const auto read = [](const std::string& url) {
        const auto address = SocketAddress::From({url});
        return address ? address->host + " " + address->port + " " + address->target : "none";
    };
    EXPECT_EQ(read("wss://chat.example"), "chat.example 443 /?EIO=4&transport=websocket");
    // The brackets of an IPv6 host are taken off, and the address's own query stays ahead of the
    // added parameters. Without a port, wss means 443.
    EXPECT_EQ(read("http://[::1]:81/s/?a=1"), "::1 81 /s/?a=1&EIO=4&transport=websocket");
    // No scheme, no host, a port that is not a number and a line break in the path each give no
    // address.
    for (const char* url : {"", "chat.example/", "http:///", "http://a:b/", "http://a/\r\nEvil: 1"})
        EXPECT_EQ(read(url), "none");
}

} // namespace
} // namespace velmora
