/*
 * Drives the core's networking against one sandbox server, so that requests, uploads, pictures and
 * the game socket pass through real connections. Each test builds its own platform, shell and
 * engine around that server. A test scripts a failure for a route, sends a request and polls the
 * platform until it has ended, then looks at what the handler, the fake shell or the sandbox's
 * request log received. The core's timeouts follow a manual clock that tests push forward, while
 * the guard against endless polling follows real time.
 */
#include <gmock/gmock.h>

#include "core/ports/NoticesPort.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
#include "platform/desktop/Desktop.h"
#include "support/base/Sandbox.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The core against the sandbox, over real HTTP and real sockets.
class ServerLinkTest : public testing::Test {
protected:
    static constexpr char kStats[] = "player/get/stats";

    // Built on first use and kept until the process ends, so its request log runs on from test to
    // test. Tests that wait for a request therefore compare with a count taken beforehand.
    static Sandbox& SharedSandbox() {
        static Sandbox sandbox;
        return sandbox;
    }

    // Runs once the members below exist. The answer fills ServerData, whose default_lang the
    // language test needs, and Settle makes sure it has been parsed before a test starts.
    ServerLinkTest() {
        WebCom::instance->Request(owner, "game/get/assets/info&gameserver", {},
                                  [](const Json& answer) { ServerData.Parse(answer); });
        Settle();
        PlayerData.token = Sandbox::kToken;
    }

    Settings SandboxSettings() const {
        Settings settings = Settings::ForSandbox(sandbox.Origin());
        settings.deviceFolder = folder.Path();
        return settings;
    }

    // The deadline uses the real clock, because the manual one stands still while this loop waits.
    // ASSERT_LT leaves just this helper: the test is marked as failed, but its next line still
    // runs.
    void PollUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (platform->Poll(); !isDone(); platform->Poll()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            platform->WaitForActivity(std::chrono::milliseconds(2));
        }
    }

    // Counts HTTP requests alone. What arrives over the socket needs a PollUntil with its own
    // condition.
    void Settle() {
        PollUntil([this] { return platform->http.PendingCount() == 0; });
    }

    /// What the handler got, if it ran.
    std::optional<Json> RequestStats() {
        // Stays empty if the handler never ran, which differs from a handler that got an absent
        // Json. The handler writes to this local by reference, so Settle has to come before the
        // return.
        std::optional<Json> result;
        WebCom::instance->Request(owner, kStats, {}, [&](const Json& answer) { result = answer; });
        Settle();
        return result;
    }

    // An empty list can mean that the handler got no frames or that it was not called.
    FrameList RequestPicture(const std::string& uri) {
        FrameList result;
        WebCom::instance->SpriteRequest(owner, uri, [&](const FrameList& frames) { result = frames; });
        Settle();
        return result;
    }

    Sandbox& sandbox = SharedSandbox();
    TemporaryFolder folder;
    ManualClock clock;
    // Has to stand below sandbox, folder and clock: members are initialized in the order of
    // declaration, and SandboxSettings reads the first two here.
    std::unique_ptr<Platform> platform = MakeDesktopPlatform(clock, SandboxSettings(), {.isIsolated = true});
    Core core;
    FakeShell shell;
    Engine engine{clock, 1};
    // Declared last and so destroyed first, while the shell, core and platform that its callbacks
    // may touch still exist.
    Lifetime owner;
};

TEST_F(ServerLinkTest, ReadsThePlayerAndTheLanguage) {
    // value() throws when the handler did not run, which ends the test here instead of checking
    // stale fields.
    PlayerData.Parse(RequestStats().value());
    EXPECT_EQ(PlayerData.level, 25);
    EXPECT_EQ(PlayerData.levelProgress, 64);
    EXPECT_EQ(PlayerData.arenaEnergy, 20);

    Translation::LoadRequest(ServerData.default_lang);
    Settle();
    EXPECT_EQ(Translate("global_time_ago", "5m"), "5m ago");
}

TEST_F(ServerLinkTest, LostLoginShowsItsDialogWhoseButtonSignsInAgain) {
    // Each row holds the scripted failure, the dialog's text and its button. The suspended account
    // has an empty button text, yet its press action must still lead to the login.
    const std::vector<std::array<const char*, 3>> cases = {
        {"maintenance", "We are currently in maintenance.\nPlease try again later.", "Ok"},
        {"403", "Your session has expired. Please tap on Reconnect to continue playing.", "Reconnect"},
        {"405", "Your account has been suspended.", ""},
        {"drop", "Cannot connect to server.\nPlease check your connection and try again.", "Reconnect"},
    };
    for (const auto& [failure, description, button] : cases) {
        SCOPED_TRACE(failure);
        // The previous round's press emptied the token, so it is set again for each failure.
        PlayerData.token = Sandbox::kToken;
        sandbox.Fail(kStats, failure);
        EXPECT_FALSE(RequestStats());
        ASSERT_EQ(shell.dialogs.size(), 1u);
        // Taking the dialogs out leaves the list empty, so the size check of the next round counts
        // new ones alone.
        const FakeShell::Dialog dialog = std::exchange(shell.dialogs, {})[0];
        EXPECT_EQ(dialog.description, description);
        EXPECT_EQ(dialog.buttonText, button);

        // The token survives until the button is pressed; showing the dialog does not drop it.
        EXPECT_EQ(PlayerData.token, Sandbox::kToken);
        dialog.press();
        EXPECT_EQ(PlayerData.token, "");
        EXPECT_THAT(std::exchange(shell.scenes, {}), ElementsAre("Login"));
    }
}

TEST_F(ServerLinkTest, BanOpensItsNoticeWhateverTheBody) {
    struct : NoticesPort {
        void ShowBannedPopup(const std::string& message, Action) override { messages.push_back(message); }
        std::vector<std::string> messages;
    } notices;
    Ports::notices.Bind(owner, notices);
    // The body is not JSON, so the status 405 alone has to identify the ban, and the notice gets
    // an empty message.
    sandbox.Control("script", {{"route", kStats}, {"answer", "<html>"}, {"status", 405}});
    EXPECT_FALSE(RequestStats());
    EXPECT_THAT(notices.messages, ElementsAre(""));
}

TEST_F(ServerLinkTest, OtherBodiesReachTheHandlerAndAnEmptyOneNobody) {
    // An unreadable body and a server error still call the handler, with an absent Json. An empty
    // body, below, does not call it at all.
    for (const char* failure : {"garbage", "500"}) {
        sandbox.Fail(kStats, failure);
        EXPECT_TRUE(RequestStats().value().IsAbsent());
    }
    sandbox.Fail(kStats, "empty");
    EXPECT_FALSE(RequestStats());
    EXPECT_TRUE(shell.dialogs.empty());
}

TEST_F(ServerLinkTest, StalledRequestTimesOutAfterTwentySeconds) {
    const size_t before = sandbox.Requests().size();
    sandbox.Fail(kStats, "stall");
    WebCom::instance->Request(kStats);
    // The request must have reached the sandbox before the clock jumps, so that it is a request
    // under way that times out.
    PollUntil([&] { return sandbox.Requests().size() > before; });
    // One second beyond the limit of twenty. No real waiting is involved.
    clock.Advance(21);
    Settle();
    EXPECT_THAT(shell.dialogs.at(0).description, StartsWith("No internet access."));
}

TEST_F(ServerLinkTest, CookieOfAnyAnswerAuthorizesGraphQL) {
    // Sends a GraphQL request and returns its headers as the sandbox logged them. Settle comes
    // first, so that the last entry of the log is this request.
    const auto query = [&] {
        sandbox.Answer("graphql", "{}");
        WebCom::instance->GraphQLRequest(owner, {"Map", "query Map { map }"}, [] {});
        Settle();
        return sandbox.Requests().back()["headers"];
    };
    EXPECT_FALSE(query().Has("authorization"));
    // The cookie comes with the answer of a plain stats request, and the next GraphQL request must
    // carry it as a bearer token.
    sandbox.Control("script", {{"route", kStats}, {"cookies", Json::Object{{"accessToken", "abc"}}}});
    RequestStats();
    EXPECT_EQ(query()["authorization"].Text(), "Bearer abc");
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma within the braces.
    EXPECT_EQ((GraphQueryObject{"A", "B"}.GetSerializedObjToJson()), R"({"operationName":"A","query":"B"})");
}

TEST_F(ServerLinkTest, PicturesArriveAsFramesAndFailuresAsBlanks) {
    const FrameList sparkle = RequestPicture("img/layout/sparkle.webp");
    ASSERT_EQ(sparkle.size(), 8u);
    EXPECT_EQ(sparkle[1].endTime, 200);
    EXPECT_EQ(RequestPicture(WebCom::IMG_URL + PlayerData.avatarUrl).at(0).sprite->Size(), (Vec2{256, 256}));
    EXPECT_TRUE(RequestPicture("img/missing.webp").empty());

    // An empty body gives one blank sprite of 1 by 1, whereas the missing picture above gave no
    // frames.
    sandbox.Fail("img/hollow.webp", "empty");
    EXPECT_EQ(RequestPicture("img/hollow.webp").at(0).sprite->Size(), (Vec2{1, 1}));
    // The count of running requests must be back at zero after failures too, and a lost picture
    // opens no dialog.
    EXPECT_EQ(WebCom::instance->SyncRequestCount(), 0);
    EXPECT_TRUE(shell.dialogs.empty());
}

TEST_F(ServerLinkTest, FailedUploadIsReportedAndKeepsTheLogin) {
    std::string outcomes;
    const auto upload = [&] {
        // The token part is a plain name and value; the file part adds a file name and a media
        // type. A failure reaches onFail, not the answer's handler.
        WebCom::instance->UploadRequest(owner, kStats,
                                        {{"token", PlayerData.token}, {"file", "bytes", "a.png", "image/png"}},
                                        [&](const Json& answer) { outcomes += answer["name"].Text(); },
                                        {.busy = true, .onFail = {owner, [&] { outcomes += " failed"; }}});
        Settle();
    };
    upload();
    for (const char* failure : {"500", "drop"}) {
        sandbox.Fail(kStats, failure);
        upload();
    }
    // The first upload succeeds and adds the name from the answer; "500" and "drop" each add one "
    // failed". For an ordinary request "drop" would open the Reconnect dialog instead.
    EXPECT_EQ(outcomes, "Vivienne failed failed");
    EXPECT_EQ(shell.busyCount, 0);
    EXPECT_TRUE(shell.dialogs.empty());
}

TEST_F(ServerLinkTest, StalledUploadEndsWithAFailureRatherThanABusyCoverForEver) {
    bool failed = false;
    const size_t before = sandbox.Requests().size();
    sandbox.Fail(kStats, "stall");
    WebCom::instance->UploadRequest(owner, kStats, {{"token", PlayerData.token}}, [](const Json&) {},
                                    {.busy = true, .onFail = {owner, [&] { failed = true; }}});
    PollUntil([&] { return sandbox.Requests().size() > before; });
    clock.Advance(60);
    // A single Poll, since Settle would wait for the stalled upload to end.
    platform->Poll();
    EXPECT_FALSE(failed) << "an upload is given longer than a request";
    // Makes 91 seconds in all, so the upload's limit must lie above 60 and no higher than 91.
    clock.Advance(31);
    Settle();
    EXPECT_TRUE(failed);
    EXPECT_EQ(shell.busyCount, 0);
}

TEST_F(ServerLinkTest, GameSocketHearsTheServer) {
    GameSocketManager& socket = *GameSocketManager::Instance;
    socket.GetSocketConnectionData();
    // Being connected is the condition here, because an idle HTTP side says nothing about the
    // socket.
    PollUntil([&] { return socket.IsConnected(); });
    std::string heard;
    socket.SubscribeGuildEvent("guildDuel", {owner, [&](const Json& data) { heard = data["id"].Text(); }});
    sandbox.Control("emit", {{"event", "guildDuel"}, {"data", Json::Object{{"id", 7}}}});
    // The wait is itself the check: if the event does not arrive, the deadline in PollUntil fails
    // the test. The id is sent as a number and read as text.
    PollUntil([&] { return heard == "7"; });
}

} // namespace
} // namespace velmora
