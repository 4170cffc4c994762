/*
 * Tests the solitaire event from its card rules and the parsing of its zones up to the running
 * scene. Zones builds one server answer in which the second zone's price varies, and both the
 * parsing tests and the scene tests use it. The scene tests answer the list request through
 * ShowZones, tap zones through the controller, and judge the outcome by the requests sent or by
 * what the timers show. Each ShowZones needs a list request waiting, so a second one in the same
 * test follows a new GetEventData and a step.
 */
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "events/prize_games/solitaire/SolitaireController.h"
#include "events/prize_games/solitaire/SolitaireData.h"
#include "events/prize_games/solitaire/SolitaireZoneView.h"
#include "events/prize_games/solitaire/table/SolitaireRules.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {
namespace {

using SolitaireRules::CanItBePutOnGivenCard;
using SolitaireRules::PileImage;

TEST(SolitaireRules, RanksNextToEachOtherFitBothWaysAndTheAceLiesNextToTheTwoAndTheKing) {
    // The open card is written as suit and rank and the column card as a bare rank, so suits play
    // no part in the fit.
    struct Case {
        const char* open;
        const char* column;
        bool fits;
    };
    for (const Case& each : {
             // Ranks form a ring: the ace touches both the two and the king. Equal ranks and ranks
             // two apart do not fit, while a column card fits on an open joker whatever its rank.
             Case{"Hearts-A", "2", true},
             Case{"Hearts-A", "K", true},
             Case{"Hearts-A", "Q", false},
             Case{"Hearts-A", "3", false},
             Case{"Clubs-2", "A", true},
             Case{"Clubs-2", "3", true},
             Case{"Spades-K", "Q", true},
             Case{"Spades-K", "A", true},
             Case{"Diamonds-10", "J", true},
             Case{"Diamonds-10", "9", true},
             Case{"Diamonds-7", "7", false},
             Case{"Diamonds-7", "5", false},
             Case{"Joker-Joker", "7", true},
             Case{"Joker-Joker", "A", true},
         }) {
        // The column card is the first argument and the open card the second, the reverse of the
        // order in Case.
        EXPECT_EQ(CanItBePutOnGivenCard(each.column, each.open), each.fits) << each.column << " on " << each.open;
    }
}

TEST(SolitaireRules, TheClosedDecksPileShowsHowManyCardsAreLeft) {
    // The values stand on both sides of each change of picture: 10 and 9, 3 and 2, then 1 and 0,
    // where one card left and none left give different results.
    EXPECT_EQ(SolitaireRules::PileImageFor(10), PileImage::ALot);
    EXPECT_EQ(SolitaireRules::PileImageFor(9), PileImage::AFew);
    EXPECT_EQ(SolitaireRules::PileImageFor(3), PileImage::AFew);
    EXPECT_EQ(SolitaireRules::PileImageFor(2), PileImage::ALittle);
    EXPECT_EQ(SolitaireRules::PileImageFor(1), PileImage::None);
    EXPECT_EQ(SolitaireRules::PileImageFor(0), PileImage::Empty);
}

// The argument is a whole JSON object, set in unquoted as the second zone's unlock_price. The
// first zone is free and open, and the third is completed and locked.
std::string Zones(const std::string& secondPrice) {
    return R"({"status": "1", "countRewardsTaken": "2", "zones": {
        "1": {"id": "1", "completed": "False", "unlockable": "True", "unlock_price": {"price": "0"},
              "rewards": [{}, {}, {}, {}, {}]},
        "2": {"id": "2", "completed": "False", "unlockable": "True", "unlock_price": )" +
           secondPrice + R"(, "rewards": [{}, {}]},
        "3": {"id": "3", "completed": "True", "unlockable": "False", "unlock_price": {"price": "0"}, "rewards": []}}})";
}

TEST(SolitaireData, AZoneCountsDownToBeingFreeOnlyWhenItsAnswerSaysWhen) {
    // Only a free_after above zero starts a countdown; a missing one and a zero are alike. The
    // price is read the same in all three cases.
    for (const auto& [price, countsDown] : std::vector<std::pair<std::string, bool>>{
             {R"({"price": "30", "currency": "3", "free_after": 3600})", true},
             {R"({"price": "30", "currency": "3"})", false},
             {R"({"price": "30", "currency": "3", "free_after": 0})", false},
         }) {
        const auto zones = SolitaireZoneSimpleData::ParseList(Json::Parse(Zones(price)));
        // Stops the test before the list is indexed, should a zone be missing.
        ASSERT_EQ(zones.size(), 3u);
        EXPECT_EQ(zones[1].CountsDownToFree(), countsDown) << price;
        EXPECT_EQ(zones[1].unlockPrice, (Price{Resource::Diamonds, 30})) << price;
    }
    const auto zones = SolitaireZoneSimpleData::ParseList(Json::Parse(Zones(R"({"price": "0"})")));
    EXPECT_TRUE(zones[0].IsFree());
    // The 2 comes from countRewardsTaken, which stands beside the zones and not inside one; the 5
    // is the length of the zone's own rewards array.
    EXPECT_EQ(zones[0].rewardsAlreadyWon, 2);
    EXPECT_EQ(zones[0].rewardsCount, 5);
    EXPECT_FALSE(zones[2].IsAvailable()) << "completed counts before locked";
}

// Loads the scene up to its unanswered list request. The backdrop's request is made to fail, so
// the tests run without the picture.
class SolitaireControllerTest : public ShellTest {
protected:
    SolitaireControllerTest() {
        PlayerData.token = "token";
        StaticData.eventIdToType = {{"15", "solitaire"}};
        StaticData.currentEventId = "15";
        StaticData.timeLeftOfLastOpenedEvent = 7200;
        Scenes::Current().Load("EventSolitaire");
        Step(3);
        Fail("solitaire-backdrop");
        Step(2);
    }

    int Sent(std::string_view route) const {
        return static_cast<int>(std::ranges::count_if(http.sent, [route](const FakeHttp::Exchange& exchange) {
            return exchange.request.url.find(route) != std::string::npos;
        }));
    }
    void ShowZones(const std::string& secondPrice) {
        Answer("event/solitaire/get/data", Zones(secondPrice));
        Step(3);
    }
    // The index counts zone views from 0, so TapZone(1) taps the zone with id "2". The tap goes
    // straight to the controller's handler.
    void TapZone(int index) {
        std::vector<SolitaireZoneView*> zones = Scenes::Current().Root()->GetAllInChildren<SolitaireZoneView>();
        SolitaireController::instance->OnZoneClicked(zones.at(index));
        Step();
    }
};

TEST_F(SolitaireControllerTest, APayableZoneWithoutAFreeTimeDoesNotReloadTheList) {
    ShowZones(R"({"price": "30", "currency": "3"})");
    // This is the request from loading the scene. A missing free time must not pass for one that
    // has just run out, which would fetch the list again.
    ASSERT_EQ(Sent("event/solitaire/get/data"), 1);
    RunFor(5);
    EXPECT_EQ(Sent("event/solitaire/get/data"), 1);
}

// The heading and the table count down to one moment, and read alike as they go.
TEST_F(SolitaireControllerTest, TheHeadingsFreeTimeReadsAsTheTablesOwn) {
    ShowZones(R"({"price": "30", "currency": "3", "free_after": 7089})");
    const Node& scene = *Scenes::Current().Root();
    const Timer* heading = scene.Find("txtTimeLeft")->Get<Timer>();
    const Timer* table =
        scene.GetAllInChildren<SolitaireZoneView>().at(1)->node->Find("timeToNextFreeDeckPlay")->Get<Timer>();
    // The waits add up, so the two timers are compared after 0, 0.5, 1.5 and 4 seconds. The half
    // seconds would show up a difference in rounding.
    for (const float seconds : {0.0f, 0.5f, 1.0f, 2.5f}) {
        RunFor(seconds);
        EXPECT_EQ(heading->ToString(), table->ToString()) << "after " << seconds << " more seconds";
    }
    // 7089 seconds are 01:58:09, and the four seconds of waiting leave 01:58:05. The event's own
    // 7200 seconds would read differently, so the heading follows the second zone.
    EXPECT_EQ(heading->ToString(), "01:58:05");
}

TEST_F(SolitaireControllerTest, AZonesPriceIsPaidInItsOwnCurrency) {
    // Only one of the two purses can pay the price of 10, so a check against the wrong currency
    // gives the wrong count in either half of the test.
    PlayerData.emeralds = 20;
    PlayerData.diamonds = 0;
    ShowZones(R"({"price": "10", "currency": "2", "free_after": 600})");
    TapZone(1);
    EXPECT_EQ(Sent("event/solitaire/open/zone"), 1) << "her emeralds pay for it, whatever her diamonds";

    // The refusal settles the first request, so it is no longer pending when the zone is tapped
    // again.
    Answer("event/solitaire/open/zone", R"({"status": "0", "message": "No"})");
    Step(2);
    SolitaireController::instance->GetEventData();
    Step();
    ShowZones(R"({"price": "10", "currency": "3", "free_after": 600})");
    TapZone(1);
    EXPECT_EQ(Sent("event/solitaire/open/zone"), 1) << "without the diamonds nothing is sent";
}

} // namespace
} // namespace velmora
