/*
 * Exercises the game's request layer against fake HTTP: how fields are laid out, how the queue
 * advances, and how each outcome releases what the request held. Tests send through WebCom,
 * complete the waiting request by hand and then look at the shell's dialogs, busy count and
 * scenes. Plain requests go out at once, while those made with SyncRequest wait for the one before
 * them. Callbacks are bound to a tracked owner, and once it is gone they are not run, though
 * guards, the busy circle and the balances must still be dealt with.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/net/Hosts.h"
#include "core/state/PlayerData.h"
#include "core/state/records/Places.h"
#include "engine/Assets.h"
#include "engine/templates/Templates.h"
#include "support/base/ExpectedErrors.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using State = HttpResponse::State;

// Plays the part of a game screen that sends a purchase and reads its answer. Being tracked, it
// may be destroyed while its request is still waiting, and OnDone is then not called.
class Screen : public Tracked {
public:
    void Send() {
        // The request itself holds the guard and the busy circle and lets both go when it ends, so
        // OnDone does not have to.
        WebCom::instance->Request(this, "buy", {}, &Screen::OnDone, {.holding = isButtonClicked, .busy = true});
    }

    void OnDone(const Json& answer) {
        // Noted before anything else, so that a test can tell whether the balances were refreshed
        // before the handler ran.
        refreshesSeen = balanceRefreshes ? *balanceRefreshes : 0;
        if (ShowRefusal(answer)) return;
        // An accepted answer without a count throws here and leaves the old count in place;
        // several tests rely on this.
        count = answer.At("count").AsInt();
    }

    TapGuard isButtonClicked;
    int count = 0;
    const int* balanceRefreshes = nullptr;
    int refreshesSeen = 0;
};

class RequestTest : public CoreTest {
protected:
    void Queue(const std::string& route, PostFields fields = {}, RequestSettings settings = {}) {
        // The handler does nothing but is there, so a failure is still treated as one that
        // somebody waits for.
        WebCom::instance->SyncRequest(owner, route, std::move(fields), [] {}, std::move(settings));
    }

    std::vector<std::string> SentFields() const {
        std::vector<std::string> fields;
        // The newest request must have a form; for one sent without fields this would fail.
        for (const FormField& field : http.sent.back().request.form.value())
            fields.push_back(field.name + ":" + field.value);
        return fields;
    }
};

TEST_F(RequestTest, FieldsGoOutInOrderWithTheTokenLast) {
    WebCom::instance->Request("bare");
    // No fields means no form at all, whereas a field with an empty value below gives a form that
    // has nothing in it.
    EXPECT_FALSE(http.sent.back().request.form);
    WebCom::instance->Request("blank", {{"name", ""}});
    EXPECT_THAT(SentFields(), ElementsAre());

    PlayerData.token = "t";
    // Each kind of value has its own spelling on the wire: true is "True", an enum is its number,
    // and a uint8_t is written as a number and not as a character.
    PostFields fields{{"on", true}, {"x", 0.1f}, {"store", StoreType::Pet}, {"color", uint8_t{7}}};
    // {0} takes the element's position, so the two values become ids[0]= and ids[1]=.
    fields.AddList("ids[{0}]=", std::vector{4, 5}).AddRecord("clothes", 0, {{"id", "9"}});
    WebCom::instance->Request("save&mode=1", fields, {.options = RequestOptions::NoRetry});
    EXPECT_THAT(SentFields(), ElementsAre("on:True", "x:0.1", "store:5", "color:7", "ids[0]=:4", "ids[1]=:5",
                                          "clothes[0][id]:9", "token:t"));
    EXPECT_EQ(http.sent.back().request.url, WebCom::API_URL + "save&mode=1");
    EXPECT_EQ(http.sent.back().request.retries, 1);
}

TEST_F(RequestTest, GuardAndBusyCircleEndWithEveryOutcome) {
    ExpectedErrors errors;
    // The list covers an accepted answer, a refusal, one lacking its count, broken JSON, an empty
    // body, two error statuses and three failures of the connection.
    const std::vector<HttpResponse> outcomes = {
        {.status = 200, .body = R"({"status":"1","count":2})"},
        {.status = 200, .body = R"({"status":"0","message":"No."})"},
        {.status = 200, .body = R"({"status":"1"})"},
        {.status = 200, .body = R"({"stat)"},
        {.status = 200},
        {.status = 403},
        {.status = 405},
        {.state = State::Error},
        {.state = State::TimedOut},
        {.state = State::Aborted},
    };
    Screen screen;
    for (const HttpResponse& outcome : outcomes) {
        screen.Send();
        EXPECT_TRUE(screen.isButtonClicked && shell.busyCount == 1);
        http.Waiting().Complete(outcome);
        platform.Poll();
        // The pointer difference prints the position of the outcome in the list when a check
        // fails.
        EXPECT_FALSE(screen.isButtonClicked || shell.busyCount != 0) << &outcome - outcomes.data();
    }
    // Only the first answer carries a count, so none of the nine after it may have changed the
    // value.
    EXPECT_EQ(screen.count, 2);
    EXPECT_EQ(shell.dialogs.at(0).description, "No.");
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(RequestTest, BusyCircleWaitsForTheLastRequestAlsoOfAScreenThatIsGone) {
    // The temporary screen is destroyed at the end of this statement, while its request is still
    // waiting.
    Screen().Send();
    Screen().Send();
    Answer("buy", R"({"status":"0","message":"Unheard."})");
    EXPECT_EQ(shell.busyCount, 1);
    Answer("buy", "{}");
    EXPECT_EQ(shell.busyCount, 0);
    // The refusal's message is not shown, since it was the handler's task to show it and its
    // screen is gone.
    EXPECT_TRUE(shell.dialogs.empty());
}

// The balances are asked for before whatever the handler asks next, as the screens order it.
TEST_F(RequestTest, SpendingRefreshesTheBalancesOnceAcceptedBeforeTheHandlerAlsoForAScreenThatIsGone) {
    auto screen = std::make_unique<Screen>();
    screen->balanceRefreshes = &shell.balanceRefreshes;
    const auto send = [&] {
        WebCom::instance->Request(screen.get(), "buy", {}, &Screen::OnDone, {.refreshesBalances = true});
    };
    send();
    Answer("buy", R"({"status":"1","count":3})");
    EXPECT_EQ(screen->count, 3);
    // The handler already saw one refresh, so it was asked for before the handler ran.
    EXPECT_EQ(screen->refreshesSeen, 1);
    EXPECT_EQ(shell.balanceRefreshes, 1);
    send();
    Answer("buy", R"({"status":"0","message":"No."})");
    // A refused purchase spends nothing, so the count stays at 1.
    EXPECT_EQ(shell.balanceRefreshes, 1);
    send();
    screen.reset();
    Answer("buy", R"({"status":"1","count":4})");
    // The screen is gone, but the money was spent, so the refresh still happens.
    EXPECT_EQ(shell.balanceRefreshes, 2);
}

TEST_F(RequestTest, GuardSetByHandComesDownOnAnErrorOrAMissingScene) {
    ExpectedErrors errors;
    TapGuard guard;
    // Guarded catches the exception and lowers a guard that was raised inside it; without that the
    // button would stay blocked.
    Guarded("tap", [&] {
        guard.Set();
        throw std::runtime_error("broken");
    });
    EXPECT_FALSE(guard);

    guard.Set();
    EXPECT_TRUE(guard);
    // The scene does not exist, so the screen stays as it is and has to be usable again.
    Scenes::Current().Load("Nowhere");
    Step();
    EXPECT_FALSE(guard);
}

TEST_F(RequestTest, QueuedRequestKeepsItsFieldsAndLeavesOnAnyCompletion) {
    Queue("first");
    Queue("second", {{"own", 1}});
    WebCom::instance->Request("other", {{"foreign", 2}});
    // Only "first" and "other" have gone out: the second queued request waits, but a plain one
    // does not.
    EXPECT_EQ(http.sent.size(), 2u);

    PlayerData.token = "late";
    Answer("other", "{}");
    // The completion of "other" also moves the queue on. The waiting request keeps its own field,
    // but its token is read when it is sent, so it carries the one set after it was queued.
    EXPECT_THAT(SentFields(), ElementsAre("own:1", "token:late"));
    EXPECT_EQ(WebCom::instance->SyncRequestCount(), 1);
}

TEST_F(RequestTest, QueueMovesOnAfterAnEmptyAnswerAndAHandlerThatThrows) {
    ExpectedErrors errors;
    Queue("empty");
    WebCom::instance->SyncRequest(owner, "throws", {}, [](const Json& answer) { answer.At("missing"); });
    Answer("empty", "");
    Answer("throws", "{}");
    // An empty body and an exception in the handler both have to take their request off the queue,
    // or everything behind it would wait forever.
    EXPECT_EQ(WebCom::instance->SyncRequestCount(), 0);
    EXPECT_TRUE(shell.dialogs.empty());
}

TEST_F(RequestTest, ExpiredLoginHoldsTheQueueUntilItsButtonDropsEverything) {
    TapGuard guard;
    bool wasUploadHeard = false;
    Queue("first");
    Queue("second", {}, {.holding = guard});
    WebCom::instance->UploadRequest(owner, "upload", {}, [&] { wasUploadHeard = true; }, {.busy = true});
    Answer("first", "", 403);
    // The refused request stays at the head, so the second is not sent with a login that has
    // expired.
    EXPECT_EQ(WebCom::instance->SyncRequestCount(), 2);

    shell.dialogs.at(0).press();
    platform.Poll();
    // Only "first" and the upload were ever sent; the press drops the second request instead of
    // sending it.
    EXPECT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(http.cookieClearCount, 1);
    // Dropping the requests still releases the guard and the busy circle, but the upload's
    // callback is not run.
    EXPECT_FALSE(guard || wasUploadHeard || shell.busyCount != 0);
    EXPECT_EQ(shell.dialogs.size(), 1u);
}

TEST_F(RequestTest, AnswerThatWouldLeaveTheCoverUpOffersToReconnect) {
    ExpectedErrors errors;
    shell.isCovered = true;
    // Nobody waits for this answer, so its being empty needs no dialog even under the cover.
    WebCom::instance->Request("unread");
    Answer("unread", "");
    EXPECT_TRUE(shell.dialogs.empty());

    Screen screen;
    // An empty body, a page that is not JSON and an answer lacking its count all stop the handler
    // from finishing, which would leave the cover up.
    for (const char* body : {"", "<html>", R"({"status":"1"})"}) {
        screen.Send();
        Answer("buy", body);
        ASSERT_EQ(shell.dialogs.size(), 1u) << body;
        // Taking the dialogs away keeps the check for exactly one valid for the next body.
        EXPECT_THAT(std::exchange(shell.dialogs, {})[0].description, StartsWith("Cannot connect"));
    }
}

TEST_F(RequestTest, EmptyAnswerWhileSigningInStartsOver) {
    const TemporaryFolder assets;
    std::filesystem::create_directory(assets.Path() / "Scenes");
    std::ofstream(assets.Path() / "Scenes/Login.xml") << "<Node/>";
    // An empty Login scene in a temporary folder is enough to make it the current one. Templates
    // are forgotten so that one loaded earlier is not used instead.
    Assets::SetFolders({assets.Path()});
    Templates::Forget();
    Scenes::Current().Load("Login");
    Step();
    // The scene is loaded by now, so the usual folder is put back for what follows, and the
    // temporary template is forgotten.
    Assets::SetFolders({Assets::DefaultFolder()});
    Templates::Forget();

    // The failure callback must not run: during sign-in an empty answer starts everything over,
    // even for a request that has such a callback.
    Queue("authenticate", {}, {.onFail = {owner, [] { ADD_FAILURE(); }}});
    Answer("authenticate", "");
    EXPECT_EQ(shell.dialogs.at(0).description, "We're sorry, there was a server error.\nPlease try again.");
    shell.dialogs[0].press();
    EXPECT_THAT(shell.scenes, ElementsAre("Login"));
    EXPECT_EQ(WebCom::instance->SyncRequestCount(), 0);
}

TEST_F(RequestTest, FailureCallbackTakesTheDialogsPlace) {
    std::vector<std::string> errors;
    const Callback<WebComError> onFail{owner, [&](const WebComError& error) { errors.push_back(error.error); }};
    for (const char* route : {"a", "b", "c"}) WebCom::instance->Request(route, {}, {.onFail = onFail});
    // An empty route picks the oldest waiting request, so the three are completed in the order a,
    // b, c.
    Fail("", State::ConnectionTimedOut);
    Answer("", "");
    // The owner's renewal cuts off the callback of "c". Its failure is then neither noted nor
    // shown, as it had a callback to take the dialog's place.
    owner.Renew();
    Fail("");
    EXPECT_THAT(errors, ElementsAre("Connection Timed Out - a", "Empty response - b"));
    EXPECT_TRUE(shell.dialogs.empty());
}

TEST_F(RequestTest, OutsideHostCannotTouchTheLogin) {
    const std::string outside = "http://elsewhere.example/a.png";
    const NamedTexts cookie = {{"Set-Cookie", "accessToken=stolen"}};
    // These cover a foreign host that refuses, sets a cookie or redirects, then redirects between
    // a foreign host and the game's in both directions. The address asked for and the one that
    // answered both have to be the game's before a status or cookie may affect the login.
    const std::vector<std::pair<std::string, HttpResponse>> cases = {
        {outside, {.status = 403, .body = "no"}},
        {outside, {.status = 405, .body = "no"}},
        {outside, {.status = 200, .headers = cookie, .body = "x"}},
        {outside,
         {.status = 200,
          .finalUrl = "http://elsewhere.example/maintenance/index.html",
          .isRedirected = true,
          .body = "x"}},
        {outside, {.status = 403, .finalUrl = WebCom::API_URL, .isRedirected = true, .body = "x"}},
        {"own.png", {.status = 403, .finalUrl = outside, .isRedirected = true, .headers = cookie, .body = "x"}},
    };
    size_t blanks = 0;
    for (const auto& [uri, response] : cases) {
        WebCom::instance->SpriteRequest(owner, uri,
                                        [&](const SpritePtr& sprite) { blanks += sprite->Size() == Vec2{1, 1}; });
        http.Waiting().Complete(response);
        platform.Poll();
    }
    // Every case still delivers a one by one sprite, so a screen waiting for its picture is not
    // left without an answer.
    EXPECT_EQ(blanks, cases.size());
    EXPECT_EQ(PlayerData.graphqlAccessToken, "");
    EXPECT_TRUE(shell.dialogs.empty());

    // Scheme and host are compared without regard to case.
    EXPECT_TRUE(IsGameHost("HTTP://127.0.0.1/a"));
    for (const char* url :
         {"http://127.0.0.1:1@evil.example/", "http://127.0.0.1.evil.example/", "httpevil.example/?://127.0.0.1"}) {
        // The game's host appears in all three, but not as the host: once before an "@", once as
        // the start of a longer name and once inside a query.
        EXPECT_FALSE(IsGameHost(url)) << url;
    }
}

} // namespace
} // namespace velmora
