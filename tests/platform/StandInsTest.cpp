#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/EnumNames.h"
#include "base/Errors.h"
#include "platform/ManualClock.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/stand_ins/StandIns.h"
#include "platform/storage/Files.h"
#include "support/base/ExpectedErrors.h"
#include "support/platform/TestPlatform.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lines = std::vector<std::string>;

// Puts nothing on a screen: it keeps the latest request until a test answers it. Sheets and
// pictures share `choose`, so a later one of either kind replaces the callback of the one before.
struct Presenter : ServicePresenter {
    void ShowSheet(const Sheet& shown, std::function<void(std::optional<size_t>)> onClosed) override {
        sheet = shown;
        choose = std::move(onClosed);
    }

    // The flag passed to `endVideo` is true for a video watched to its end, which brings the
    // reward before the closing.
    void ShowVideo(double, std::function<void(bool)> onClosed) override { endVideo = std::move(onClosed); }

    void ShowPictures(const std::string&, const std::vector<std::filesystem::path>& offered,
                      std::function<void(std::optional<size_t>)> onClosed) override {
        pictures = offered;
        choose = std::move(onClosed);
    }

    Sheet sheet;
    std::vector<std::filesystem::path> pictures;
    std::function<void(std::optional<size_t>)> choose;
    std::function<void(bool)> endVideo;
};

struct StandInsTest : testing::Test, Tracked {
    StandInsTest() { Restart(); }

    // Replacing the services destroys the old ones first. References such as `Billing&` taken
    // before the call are then dangling, and handlers must be connected again on the new objects.
    void Restart() {
        services.emplace(clock, StandInSetup{"device", "http://assets/", folder.Path(),
                                             [pictures = folder.Path() / "pictures"] { return pictures; }, memory});
        services->SetPresenter(presenter);
    }

    /// Runs some frames, and returns what has been noted since the last time.
    Lines Frames() {
        // The clock stands still during these frames, so whatever waits for time to pass stays
        // waiting until a test advances it.
        for (int frame = 0; frame < 5; ++frame) services->Poll();
        return std::exchange(log, {});
    }

    auto Note(std::string line) {
        return [this, line] { log.push_back(line); };
    }

    // Connects the handlers before Initialize, so that no result can come too early to be noted.
    // The reference it returns lasts until the next Restart.
    Billing& StartBilling() {
        Billing& billing = *services->billing;
        billing.onInitialized.Connect(this, Note("ready"));
        billing.onInitializeFailed.Connect(this, Note("not ready"));
        billing.onPurchaseDeferred.Connect(this, Note("deferred"));
        billing.onPurchased.Connect(this, [this](const StoreProduct& product) {
            // The product is kept whole, since Confirm needs it and its receipt and transaction id
            // are compared later.
            paid = product;
            log.push_back("paid " + product.name);
        });
        billing.onPurchaseFailed.Connect(this, [this](const StoreProduct&, PurchaseFailureReason reason,
                                                      const std::string&) { log.emplace_back(EnumName(reason)); });
        // The first of each pair is the name that Purchase takes and that a delivered product
        // carries.
        billing.Initialize({{"pack1", "app.pack1"}, {"deal2", "app.deal2"}});
        return billing;
    }

    TemporaryFolder folder;
    ManualClock clock;
    // Held here too, so the preferences live on while Restart swaps the services that use them.
    std::shared_ptr<Preferences> memory = std::make_shared<Preferences>();
    std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
    // Optional, so that Restart can rebuild it in place. It is declared after the folder, clock,
    // preferences and presenter it works with, and is therefore destroyed before them.
    std::optional<StandIns> services;
    Lines log;
    StoreProduct paid;
};

TEST_F(StandInsTest, APurchaseIsRedeliveredUntilItIsConfirmed) {
    Billing& billing = StartBilling();
    // Initialize reports nothing by itself; its result comes with the polled frames.
    EXPECT_THAT(log, ElementsAre());
    EXPECT_THAT(Frames(), ElementsAre("ready"));
    billing.Purchase("pack1", "240 diamonds");
    EXPECT_EQ(presenter->sheet.title, "Test purchase");
    EXPECT_THAT(presenter->sheet.text, HasSubstr("240 diamonds\nEUR 1.99"));
    // Option 0 approves the purchase. It is chosen twice, as by a double tap, and must still lead
    // to a single delivery.
    presenter->choose(0);
    presenter->choose(0);
    EXPECT_THAT(Frames(), ElementsAre("paid pack1"));
    // A copy, because the next delivery overwrites `paid`.
    const StoreProduct first = paid;
    // The first purchase has not been confirmed, so buying the same product again fails as a
    // duplicate.
    billing.Purchase("pack1");
    EXPECT_THAT(Frames(), ElementsAre("DuplicateTransaction"));

    // An unconfirmed purchase comes back after a restart with the same receipt. Once confirmed, it
    // stays away after the next restart, and the product can be bought anew under another
    // transaction id.
    Restart();
    StartBilling();
    EXPECT_THAT(Frames(), ElementsAre("ready", "paid pack1"));
    EXPECT_EQ(paid.receipt, first.receipt);
    services->billing->Confirm(paid);

    Restart();
    StartBilling();
    EXPECT_THAT(Frames(), ElementsAre("ready"));
    // A scripted outcome settles the purchase without anyone answering the sheet.
    services->Script("billing", "paid");
    services->billing->Purchase("pack1");
    EXPECT_THAT(Frames(), ElementsAre("paid pack1"));
    EXPECT_NE(paid.transactionId, first.transactionId);
}

TEST_F(StandInsTest, BillingFailsAndDefers) {
    // Scripted outcomes outlast the restart and wait for the step they fit: initialization takes
    // "unavailable", although it was scripted second, and "declined" is left for the first
    // purchase.
    services->Script("billing", "declined");
    services->Script("billing", "unavailable");
    Restart();
    Billing& billing = StartBilling();
    EXPECT_THAT(Frames(), ElementsAre("not ready"));
    billing.Initialize({{"pack1", "app.pack1"}});
    Frames();

    // The first purchase uses up the scripted refusal, the second names a product that was not in
    // the list given to Initialize, and the third opens the sheet, which is then closed without a
    // choice.
    for (const char* name : {"pack1", "nothing", "pack1"}) billing.Purchase(name);
    presenter->choose(std::nullopt);
    EXPECT_THAT(Frames(), ElementsAre("PaymentDeclined", "ProductUnavailable", "UserCancelled"));

    // A deferred purchase stays pending while frames pass. Meanwhile the same product cannot be
    // bought again and a repeated Initialize still succeeds; the delivery comes after the clock
    // has moved on by 30.
    services->Script("billing", "deferred");
    billing.Purchase("pack1");
    EXPECT_THAT(Frames(), ElementsAre("deferred"));
    billing.Purchase("pack1");
    billing.Initialize({{"pack1", "app.pack1"}});
    EXPECT_THAT(Frames(), ElementsAre("ExistingPurchasePending", "ready"));
    clock.Advance(30);
    EXPECT_THAT(Frames(), ElementsAre("paid pack1"));
}

TEST_F(StandInsTest, OnlyAVideoWatchedToItsEndRewards) {
    RewardedVideo& video = *services->video;
    video.onRewarded.Connect(this, Note("rewarded"));
    video.onClosed.Connect(this, Note("closed"));
    video.onShowFailed.Connect(this, Note("failed"));
    video.Start("key");
    // Nothing has been loaded yet, so showing fails.
    video.Show();
    EXPECT_THAT(Frames(), ElementsAre("failed"));

    // Loading takes frames to finish, so they are polled before the video is expected to be
    // available. The lines returned are those noted after Show.
    const auto play = [&] {
        video.Load();
        Frames();
        EXPECT_TRUE(video.IsAvailable());
        video.Show();
        return Frames();
    };
    play();
    presenter->endVideo(true);
    EXPECT_THAT(Frames(), ElementsAre("rewarded", "closed"));
    // A shown video is used up, and another must be loaded before the next Show.
    EXPECT_FALSE(video.IsAvailable());
    // The script closes the video early by itself: there is no call to `endVideo`, and no reward.
    services->Script("video", "closed");
    EXPECT_THAT(play(), ElementsAre("closed"));

    // The presenter still holds the callback of services that the restart has destroyed. Calling
    // it must have no effect.
    play();
    Restart();
    presenter->endVideo(true);
    EXPECT_THAT(Frames(), ElementsAre());
}

TEST_F(StandInsTest, SocialSignInHasEachEnding) {
    SocialSignIn& social = *services->social;
    social.Initialize({});
    Frames();
    // The order of the checks matters: a cancelled login is told apart before failure is looked
    // at. A success without a token falls through to the raw result, which is empty for a login
    // and holds the JSON for a graph request.
    const Callback<SocialResult> note{this, [this](const SocialResult& result) {
                                          log.push_back(result.isCancelled    ? "cancelled"
                                                        : !result.Succeeded() ? "error"
                                                        : result.token        ? "token"
                                                                              : result.rawResult);
                                      }};
    // Each script is set just before its login, so the four outcomes are used up one by one and
    // the results keep that order.
    for (const char* outcome : {"cancelled", "denied", "no-token", "accepted"}) {
        services->Script("social", outcome);
        social.LogIn({"email"}, note);
    }
    social.GraphGet("me/picture?redirect=false", note);
    EXPECT_THAT(Frames(),
                ElementsAre("cancelled", "error", "", "token", HasSubstr(R"({"data":{"url":"http://assets/)")));
    EXPECT_THAT(social.currentToken.value().permissions, ElementsAre("email"));
}

TEST_F(StandInsTest, StartUpCanBeScriptedBeforeARestart) {
    services->Script("config", "2");
    services->Script("push", "vip_shop");
    LocalNotifications& before = *services->notifications;
    // Sending to a channel that is not registered yet gives 0 in place of an id.
    EXPECT_EQ(before.Send({}, "channel"), 0);
    before.RegisterChannel({"channel"});
    before.Cancel(before.Send({.intentData = R"({"id":"2"})"}, "channel"));
    before.Send({.title = "Try again", .intentData = R"({"id":"3","eventId":"2"})"}, "channel");
    // A notification is found by the `id` in its intent data. The one with id 2 was cancelled, and
    // the `eventId` of 2 in the other does not count as a match.
    EXPECT_THROW(services->Script("notification", "2"), std::invalid_argument);
    services->Script("notification", "3");

    Restart();
    EXPECT_EQ(services->notifications->OpeningNotification().value().title, "Try again");
    // Opening a notification also takes it off the pending list.
    EXPECT_TRUE(services->notifications->Pending().empty());
    services->push->onMessageReceived.Connect(
        this, [&](const PushMessage& message) { log.push_back(message.data.at("open")); });
    services->push->Start();
    RemoteConfig& config = *services->remoteConfig;
    config.SetDefaults({{"variant", 1}}, {});
    config.Fetch(std::chrono::hours(4), {});
    EXPECT_THAT(Frames(), ElementsAre("vip_shop"));
    // A fetched value stays hidden behind the default until Activate, so the 1 turns into the
    // scripted 2 only after that call.
    EXPECT_EQ(config.GetLong("variant"), 1);
    config.Activate({});
    Frames();
    EXPECT_EQ(config.GetLong("variant"), 2);

    // The opening notification belongs to one start, and the next start has none.
    Restart();
    EXPECT_FALSE(services->notifications->OpeningNotification());
    EXPECT_THROW(services->Script("billing", "maybe"), std::invalid_argument);
    EXPECT_THROW(services->Script("weather", "fine"), std::invalid_argument);
}

TEST_F(StandInsTest, WhatIsSharedIsSavedAndCanBePicked) {
    const auto photo = folder.Path() / "share.png";
    ReplaceFile(photo, EncodePng(Bitmap(2, 2)));
    ReplaceFile(folder.Path() / "pictures" / "notes.txt", "");
    services->shareSheet->Share(photo);
    // Sharing the same file again saves a second copy under a numbered name and leaves the first
    // as it was.
    services->shareSheet->Share(photo);
    EXPECT_THAT(presenter->sheet.text, HasSubstr("share-2.png"));

    std::filesystem::path picked;
    services->photoPicker->PickImage("Pick", {this, [&](const std::filesystem::path& path) { picked = path; }});
    // Both shared copies are offered, while the text file in the same folder is left out.
    EXPECT_EQ(presenter->pictures.size(), 2u);
    presenter->choose(1);
    Frames();
    EXPECT_TRUE(DecodePictureFile(picked));
}

TEST(ReportsTest, EventsAndErrorsGoToLocalFiles) {
    TestPlatform platform;
    const ExpectedErrors errors;
    platform.analytics.LogEvent(Analytics::Receiver::Social, "LevelUp", {{"level", 5}, {"by", "duel"}});
    platform.crashReports.SetCustomKey("route", "home");
    // Guarded catches the exception and turns it into a crash report, which also carries the
    // custom keys set before.
    Guarded("screen", [] { throw std::runtime_error("oops"); });

    EXPECT_EQ(platform.AnalyticsEvents().at(0)["parameters"].Text(), R"({"level":5,"by":"duel"})");
    const Json report = platform.CrashReportsMade().at(0);
    EXPECT_THAT(report["message"].Text(), HasSubstr("oops"));
    EXPECT_EQ(report["keys"]["route"].Text(), "home");
}

} // namespace
} // namespace velmora
