/*
 * Exercises the platform's HTTP client against a local Node peer: forms, redirects, refusals,
 * cookies, retries, timeouts, progress, the response cache and the delivery of completions. Send
 * starts a request and returns a shared slot that stays empty until the completion fills it; Fetch
 * polls until that has happened, and the remaining helpers are built on Fetch. Tests ask the peer
 * for its hit counts to learn what really reached it, and move the manual clock to let timeouts
 * and cache lifetimes run out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Json.h"
#include "platform/NetworkTest.h"
#include "platform/net/HttpClient.h"
#include "platform/pictures/PictureDecoder.h"
#include "support/base/ExpectedErrors.h"

namespace velmora {
namespace {

using State = HttpResponse::State;
using Form = std::vector<FormField>;
using Outcome = std::shared_ptr<std::optional<HttpResponse>>;
using namespace std::chrono_literals;

struct HttpTest : NetworkTest {
    // The handler shares ownership of the slot, so a test may drop the returned outcome and the
    // completion still has somewhere to write. lastId is overwritten here, so an id needed later
    // has to be copied before the next Send.
    Outcome Send(HttpRequest request) {
        auto outcome = std::make_shared<std::optional<HttpResponse>>();
        lastId = platform->http.Send(std::move(request),
                                     {this, [outcome](HttpResponse& done) { *outcome = std::move(done); }});
        return outcome;
    }

    HttpResponse Fetch(HttpRequest request) {
        const Outcome outcome = Send(std::move(request));
        PollUntil([&] { return outcome->has_value(); });
        return **outcome;
    }

    Json Echo(HttpRequest request = {}) {
        if (request.url.empty()) request.url = Url("/echo");
        return Json::Parse(Fetch(request).body);
    }

    // The count travels through an ordinary request, so calling this runs frames and overwrites
    // lastId.
    int Hits(const std::string& route) { return std::stoi(Fetch({Url("/hits?of=" + route)}).body); }
    void Store(const std::string& bytes) { Fetch({.url = Url("/store"), .body = bytes}); }
    HttpResponse Cached(const std::string& path) { return Fetch({.url = Url(path), .usesCache = true}); }

    HttpClient::RequestId lastId = 0;
};

TEST_F(HttpTest, SendsFormsUploadsAndJsonOverOneConnection) {
    // The field z comes before a to show that order is kept rather than sorted. The file's bytes
    // carry an explicit length of 2, since a plain C string would end at the leading NUL; they
    // come back in hex as 00ff.
    const Json form =
        Echo({.form = Form{{"z", "é\r\n"}, {"a", "2"}, {"photo", {"\0\xFF", 2}, "me.jpg", "image/jpeg"}}});
    EXPECT_EQ(form["fields"].Text(), R"([["z","é\r\n"],["a","2"]])");
    EXPECT_EQ(form["files"].Text(), R"([["me.jpg","image/jpeg","00ff"]])");

    // A form that is present but has no fields still makes a multipart POST, unlike a request
    // without a form.
    const Json empty = Echo({.form = Form{}});
    EXPECT_EQ(empty["method"].Text(), "POST");
    EXPECT_THAT(empty["headers"]["content-type"].Text(), testing::StartsWith("multipart/form-data"));

    const Json json = Echo({.body = "{}", .headers = {{"Content-Type", "application/json"}}});
    EXPECT_EQ(json["body"].Text(), "{}");
    EXPECT_EQ(json["headers"]["x-request-id"].Text(), std::to_string(lastId));

    // The space and the two UTF-8 bytes of é are percent-encoded, while the double slash and the
    // slash and & of the query stay as written.
    const Json get = Echo({Url("/echo//a b?route=x/y&é")});
    EXPECT_EQ(get["method"].Text(), "GET");
    EXPECT_EQ(get["url"].Text(), "/echo//a%20b?route=x/y&%C3%A9");
    EXPECT_EQ(get["port"].Text(), json["port"].Text());
    EXPECT_EQ(Fetch({Url("/zipped")}).body, "unzipped");
}

TEST_F(HttpTest, FollowsRedirectsUpToTheLimit) {
    const HttpResponse once = Fetch({.url = Url("/redirect?to=/zipped"), .form = Form{{"a", "1"}}});
    EXPECT_TRUE(once.isRedirected);
    EXPECT_EQ(once.finalUrl, Url("/zipped"));
    // The headers belong to the last answer, so the redirect's own location is gone.
    EXPECT_EQ(once.Header("location"), "");
    // Two hops: the first leads to /redirect?to=/zipped and the second would lead to /zipped. One
    // is the limit, so this fails.
    EXPECT_EQ(Fetch({Url("/redirect?to=/redirect?to=/zipped")}).state, State::Error);
}

TEST_F(HttpTest, RefusesWhatIsUnsafe) {
    const HttpRequest requests[] = {
        {"file:///etc/passwd"},
        {Url("/redirect?to=file:///etc/passwd")},
        {"https://localhost:" + securePort + "/echo"},
        {.url = Url("/echo"), .headers = {{"Authorization", "x\r\nEvil: 1"}}},
    };
    for (const HttpRequest& request : requests) EXPECT_EQ(Fetch(request).state, State::Error) << request.url;
    // An error state alone would not tell whether a request went out; the zero count shows that
    // neither the TLS address nor the header with a line break got as far as /echo.
    EXPECT_EQ(Hits("echo"), 0);
}

TEST_F(HttpTest, KeepsCookiesUntilTheyAreCleared) {
    const HttpResponse response = Fetch({Url("/cookie")});
    // The value holds an equals sign itself, so only the first one may separate name from value.
    // Names are matched by case.
    EXPECT_EQ(response.Cookie("accessToken"), "x=y");
    EXPECT_FALSE(response.Cookie("accesstoken"));
    EXPECT_THAT(Echo()["headers"]["cookie"].Text(), testing::HasSubstr("a=1"));
    platform->http.ClearCookies();
    EXPECT_FALSE(Echo()["headers"].Has("cookie"));
}

TEST_F(HttpTest, RetriesAGetButNeverResendsAPost) {
    EXPECT_EQ(Fetch({.url = Url("/drop"), .retries = 3}).state, State::Error);
    // One first attempt and three retries.
    EXPECT_EQ(Hits("drop"), 4);

    // Asking for the count leaves a connection open: the first of these reuses it, the second needs a new one.
    EXPECT_EQ(Fetch({.url = Url("/drop"), .form = Form{{"buy", "1"}}, .retries = 3}).state, State::Error);
    EXPECT_EQ(Fetch({.url = Url("/drop"), .body = "buy", .retries = 3}).state, State::Error);
    // The 4 from before and one for each post, so neither the form nor the plain body was sent
    // again despite its three retries.
    EXPECT_EQ(Hits("drop"), 6);
}

TEST_F(HttpTest, TimesOutOnTheInjectedClock) {
    const Outcome unanswered = Send({Url("/stall")});
    const Outcome patient = Send({.url = Url("/stall"), .answerTimeout = 0});
    // Copied before the next Send replaces it. The ids around it serve as those of the other two
    // requests below, which relies on consecutive numbering.
    const auto patientId = lastId;
    const Outcome unconnected = Send({.url = "https://127.0.0.1:" + silentPort, .connectTimeout = 5});
    // Both stalled requests must be with the peer before the clock moves, so that the time that
    // passes counts as waiting for an answer.
    PollUntil([&] { return Hits("stall") == 2; });
    // Ids passed to IsBusy are left out of account: holding one leaves two requests that keep the
    // platform busy, holding all three leaves none.
    EXPECT_TRUE(platform->IsBusy({patientId}));
    EXPECT_FALSE(platform->IsBusy({patientId - 1, patientId, patientId + 1}));

    // At 19.9 seconds the connect limit of 5 is long past, but the default answer limit is not; at
    // 20.1 it is. An answerTimeout of 0 means no limit, so the patient request outlasts another
    // hour.
    Pass(19.9);
    EXPECT_EQ(unconnected->value().state, State::ConnectionTimedOut);
    EXPECT_FALSE(*unanswered);
    Pass(0.2);
    EXPECT_EQ(unanswered->value().state, State::TimedOut);

    Pass(3600);
    EXPECT_FALSE(*patient);
    platform->http.Abort(patientId);
    // Runs a frame without moving the clock, so that the abort's completion can arrive.
    Pass(0);
    EXPECT_EQ(patient->value().state, State::Aborted);
    EXPECT_EQ(platform->http.PendingCount(), 0u);
}

TEST_F(HttpTest, ReportsProgress) {
    std::pair<int64_t, int64_t> seen;
    Send({.url = Url("/half"), .onProgress = {this, [&](int64_t done, int64_t all) { seen = {done, all}; }}});
    // Waits for progress and not for the completion, as the peer has delivered 5 of the 10 bytes
    // by then.
    PollUntil([&] { return seen.first > 0; });
    EXPECT_THAT(seen, testing::Pair(5, 10));
}

TEST_F(HttpTest, CacheHonoursLifetimesAndValidators) {
    Store("one");
    EXPECT_FALSE(Cached("/stored").isFromCache);
    // The new platform shares the device folder, so the answer has to come from what the former
    // one wrote to disk; the single hit confirms it.
    Relaunch();
    EXPECT_EQ(Cached("/stored").body, "one");
    EXPECT_EQ(Hits("stored"), 1);

    Pass(61);
    // The lifetime is over, so the peer is asked again, yet an unchanged body is served from the
    // cache with status 200. This also renews the lifetime: the call after it adds no hit, which
    // leaves 2.
    const HttpResponse revalidated = Cached("/stored");
    EXPECT_TRUE(revalidated.isFromCache && revalidated.status == 200 && revalidated.body == "one");
    Cached("/stored");
    EXPECT_EQ(Hits("stored"), 2);

    Store("changed");
    // Switched off, the cache is neither read nor written: the new body arrives, but the old entry
    // is still there and still fresh once the cache is back on. Only after its lifetime does the
    // changed body replace it.
    platform->http.isCacheEnabled = false;
    EXPECT_EQ(Cached("/stored").body, "changed");
    platform->http.isCacheEnabled = true;
    EXPECT_EQ(Cached("/stored").body, "one");
    Pass(61);
    EXPECT_EQ(Cached("/stored").body, "changed");

    Cached("/stored?control=no-store");
    EXPECT_FALSE(Cached("/stored?control=no-store").isFromCache);
}

TEST_F(HttpTest, CacheIsTrimmedByAgeAndSize) {
    Store("ten bytes!");
    for (const char* path : {"/stored/old", "/stored/a", "/stored/b", "/stored/a"}) {
        Cached(path);
        Pass(10);
    }
    // The clock stands at 40 seconds: old was used at 0, b at 20 and a last at 30, so a limit of
    // 35 seconds drops old alone.
    platform->http.TrimCache(35s, 1000);
    EXPECT_FALSE(Cached("/stored/old").isFromCache);
    // The check above has stored old again, so three bodies of 10 bytes make 30. A bound of 25
    // drops the least recently used one, which is b.
    platform->http.TrimCache(1h, 25);
    EXPECT_TRUE(Cached("/stored/a").isFromCache);
    EXPECT_FALSE(Cached("/stored/b").isFromCache);
    platform->http.ClearCache();
    EXPECT_FALSE(Cached("/stored/a").isFromCache);
}

TEST_F(HttpTest, CacheSurvivesDamageAndForgetsWhatDoesNotDecode) {
    ReplaceFile(platform->device.TemporaryCacheFolder() / "responses.db", std::string(5000, 'x'));
    const HttpRequest request{.url = Url("/stored"), .usesCache = true, .decodesPicture = true};
    Store("garbage");
    // Were a body that fails to decode kept, the next request would get the garbage from the cache
    // instead of the new picture.
    EXPECT_FALSE(Fetch(request).picture);
    Store(EncodePng(Bitmap(3, 2)));
    EXPECT_EQ(Fetch(request).picture.frames.at(0).picture.Width(), 3);
    EXPECT_TRUE(Fetch(request).isFromCache);
}

TEST_F(HttpTest, DecodingKeepsTheOrderOfCompletions) {
    // Big enough that its decoding takes far longer than the work for b or d, either of which
    // would overtake it if completions were delivered as soon as they were ready.
    const std::string large = EncodePng(Bitmap(3000, 3000));
    Store(large);
    Cached("/stored");
    std::string order;
    const auto note = [&](char letter) { return [&order, letter] { order += letter; }; };

    // Both come from the cache, so they arrive in this order.
    platform->http.Send({.url = Url("/stored"), .usesCache = true, .decodesPicture = true}, {this, note('a')});
    platform->http.Send({.url = Url("/stored"), .usesCache = true}, {this, note('b')});
    PollUntil([&] { return order.size() == 2; });
    platform->pictures.Decode(large, {this, note('c')});
    platform->pictures.Decode("garbage", {this, note('d')});
    PollUntil([&] { return order.size() == 4; });
    EXPECT_EQ(order, "abcd");
}

TEST_F(HttpTest, EveryRequestCompletesWhateverItsHandlerDoes) {
    const ExpectedErrors errors;
    Lifetime screen;
    platform->http.Send({Url("/echo")}, {this, [] { throw std::runtime_error("handler"); }});
    platform->http.Send({Url("/echo")}, {screen, [] { ADD_FAILURE() << "its owner is gone"; }});
    // Ends the lifetime the second handler was bound to, so that request must finish without its
    // handler being called.
    screen.Renew();
    const Outcome last = Send({Url("/echo")});
    // No frame runs while waiting, so the single Poll below has all three completions to deliver,
    // and the handler that throws must not hold up those after it.
    AwaitIdle();
    platform->Poll();
    EXPECT_TRUE(*last);
    EXPECT_EQ(errors.messages.size(), 1u);

    for (int count = 0; count < 100; ++count) Send({.url = Url("/echo"), .decodesPicture = true});
    PollUntil([&] { return platform->http.PendingCount() == 0; });
    // The three requests above and these hundred, whose bodies are JSON and so fail to decode as
    // pictures but must complete all the same.
    EXPECT_EQ(Hits("echo"), 103);
}

} // namespace
} // namespace velmora
