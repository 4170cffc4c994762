/*
 * Plays the map event against written GraphQL answers: its loading, entering a zone, opening
 * squares, the tries meter and the rewards panel. The constructor loads EventMaps, so a test
 * starts with the map's own request waiting. All answers go to the one "graphql" route, so they
 * have to be given in the order of the requests; EnterZone answers the map, the entry and the
 * price refresh in turn. An opening's answer then moves the zone's data and the header, which the
 * tests read together with the labels and nodes that show them.
 */
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "events/map/EventMapController.h"
#include "events/map/EventsHeaderView.h"
#include "events/map/rewards/EventMapAllRewardsController.h"
#include "events/map/zone/EventMapFloatingReward.h"
#include "events/map/zone/EventMapZoneController.h"
#include "platform/desktop/Desktop.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// The zone is unlocked, asks 5 emeralds for a square and holds a single regular reward. The tests
// rely on that price and that number.
constexpr char kZone[] = R"({"id": 71, "name": "Harbour", "is_boyfriend_zone": false, "is_locked": false,
    "is_completed": false, "time_left_until_unlocked": 0, "total_rewards_count": {"total": 4, "owned": 0},
    "unlock_price": {"emeralds": 10, "credits": null},
    "open_square_price_info": {"promo_time_left": 0, "price": {"credits": 0, "emeralds": 5},
                               "old_price": {"credits": 0, "emeralds": 5}},
    "rewards": {"final": [], "regular": [{"id": 1, "type": "clothes", "total_amount": 3}]}})";

// Below the maximum of 3 a try is due back in 600 seconds; Tries(3) gives 0 because nothing is
// missing.
std::string Tries(int amount) {
    return fmt::format(
        R"({{"emerald_tries_amount": {}, "max_emerald_tries_amount": 3, "time_until_regenerate_emerald_try": {}}})",
        amount, amount < 3 ? 600 : 0);
}

// The active zone is written in as raw JSON, so "null" stays a null and "71" becomes a number.
// With a zone named, the map goes on to enter it by itself.
std::string MapAnswer(const char* activeZone = "null") {
    return fmt::format(R"({{"data": {{"maps": {{"TotalRewardsCount": {{"total": 4, "owned": 0}},
        "LadyTriesInfo": {}, "EventInfo": {{"id": 7, "title": "Isles", "timeleft": 3600,
        "emerald_open_square_interval": 600, "active_zone_id": {}}}, "ZonesInfo": [{}]}}}}}})",
                       Tries(3), activeZone, kZone);
}

// Of the four squares one is opened already, which leaves the 3 unopened ones that the tests begin
// with.
constexpr char kEnteredZone[] = R"({"data": {"maps": {"EnterZoneMutation": {"is_completed": false,
    "map": [[{"is_opened": false}, {"is_opened": false}], [{"is_opened": false}, {"is_opened": true}]]}}}})";

class EventMapTest : public ShellTest {
protected:
    EventMapTest() {
        PlayerData.token = "token";
        ServerData.graphQL_url = "https://game.test/graphql";
        StaticData.eventIdToType = {{"7", "map"}};
        StaticData.currentEventId = "7";
        StaticData.timeLeftOfLastOpenedEvent = 3600;
        // The token, address and event are set before this line, so that they are in place when
        // the scene starts and asks for its map.
        Scenes::Current().Load("EventMaps");
        Step(3);
    }

    void AnswerGraphQL(std::string body) {
        Answer("graphql", std::move(body));
        Step(2);
    }

    // Fetched through the static instance at each call, since a test may load the scene again and
    // get a new controller.
    EventMapController& Map() const { return *EventMapController::instance; }
    EventMapZoneController& Zone() const { return *Map().zoneController; }
    Node& Find(std::string_view path) const { return *Map().node->Find(path); }
    bool IsLoading() const { return !Scenes::Current().Root()->GetAllInChildren<SceneLoadingScreen>().empty(); }
    bool HasText(std::string_view text) const {
        for (const Label* label : gui.dialogContainer->GetAllInChildren<Label>())
            if (Contains(label->Text(), text)) return true;
        return false;
    }

    void EnterZone() {
        AnswerGraphQL(MapAnswer());
        Map().EnterZone("71");
        Step();
        AnswerGraphQL(kEnteredZone);
        // Entering also refreshes the price of a square. Answering that here leaves the next
        // answer of a test to the request it makes itself.
        AnswerGraphQL(R"({"data": {"maps": {"RefreshDiscountMutation": {"open_square_price_info":
            {"promo_time_left": 0, "price": {"credits": 0, "emeralds": 5}, "old_price": {"credits": 0, "emeralds": 5}}}}}})");
    }
};

TEST_F(EventMapTest, AFirstMapWithoutDataLiftsTheLoadingAndSendsHerHome) {
    EXPECT_TRUE(IsLoading());
    AnswerGraphQL(R"({"errors": [{"message": "down"}]})");
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(HasText("event_currently_inactive"));
}

TEST_F(EventMapTest, AFailedAutomaticEntryShowsTheMap) {
    // One answer has a message and no data, the other has data without the entry's own part. Both
    // must lead back to the choice of zones.
    for (const char* entered : {R"({"message": "Unlock this zone first."})", R"({"data": {"maps": {}}})"}) {
        Scenes::Current().Load("EventMaps");
        Step(3);
        AnswerGraphQL(MapAnswer("71"));
        // The map has come, but the screen stays up until the automatic entry is answered too.
        EXPECT_TRUE(IsLoading());
        AnswerGraphQL(entered);
        EXPECT_FALSE(IsLoading()) << entered;
        EXPECT_TRUE(Find("stagePick").IsActive()) << entered;
        EXPECT_FALSE(Find("stage").IsActive()) << entered;
    }
}

TEST_F(EventMapTest, AnOpeningWithoutARewardStillMovesThePriceTheTriesAndTheCount) {
    EnterZone();
    ASSERT_EQ(Zone().unopenedGridSquares, 3);
    for (const char* rewards : {"null", "[]"}) {
        // Read anew in each round, as the same zone is played on: 3 goes to 2, then 2 to 1.
        const int unopened = Zone().unopenedGridSquares;
        Zone().OpenZoneSquare(Zone().MapClickItems[0]);
        Step();
        AnswerGraphQL(fmt::format(R"({{"data": {{"maps": {{"OpenGridBoxMutation": {{"status": "1",
            "lady_tries_info": {}, "open_square_price_info": {{"promo_time_left": 0,
            "price": {{"credits": 0, "emeralds": 7}}, "old_price": {{"credits": 0, "emeralds": 7}}}},
            "rewards": {}, "final_rewards": null}}}}}}}})",
                                  Tries(2), rewards));
        EXPECT_EQ(Zone().unopenedGridSquares, unopened - 1) << rewards;
        EXPECT_EQ(Zone().CurrentZoneData->emeraldAmount, 7) << rewards;
        EXPECT_EQ(Map().eventsHeader->data.freeTries, 2) << rewards;
        EXPECT_EQ(Find("txtCurrencyAmount").Get<Label>()->Text(), "7") << rewards;
        EXPECT_EQ(Find("rewardsCanvas").ChildCount(), 0) << "no reward rises from an empty square";
    }
}

TEST_F(EventMapTest, ARefusedOpeningChangesNothing) {
    EnterZone();
    Zone().OpenZoneSquare(Zone().MapClickItems[0]);
    Step();
    // A status of "0" is a refusal, so the square is not counted as opened and the price stays at
    // 5.
    AnswerGraphQL(R"({"data": {"maps": {"OpenGridBoxMutation": {"status": "0", "rewards": null}}}})");
    EXPECT_EQ(Zone().unopenedGridSquares, 3);
    EXPECT_EQ(Zone().CurrentZoneData->emeraldAmount, 5);
}

/// How much greener than red or blue its opaque pixels are, on average: a full emerald is green, an empty try is not.
double Greenness(const Bitmap& picture) {
    double sum = 0;
    int opaque = 0;
    // A pixel is four bytes, the last of them its alpha. The test on at + 3 keeps an incomplete
    // pixel at the end from being read.
    for (size_t at = 0; at + 3 < picture.pixels.size(); at += 4) {
        const uint8_t* pixel = &picture.pixels[at];
        // Mostly transparent pixels are left out, or the empty margin around an icon would pull
        // its average towards 0.
        if (pixel[3] < 128) continue;
        // The bytes widen to int before the subtraction, so a pixel that is less green counts as
        // negative. For example 20, 200, 60 gives 200 - 60 = 140, and any grey gives 0.
        sum += pixel[1] - std::max(pixel[0], pixel[2]);
        ++opaque;
    }
    // A picture without opaque pixels gives 0 and not a division by zero.
    return opaque > 0 ? sum / opaque : 0;
}

/// A base that comes first, so that the context for drawing outlives the engine.
struct WithContext {
    std::unique_ptr<Window> window = OpenDesktopWindow({.width = 16, .height = 16, .isOffscreen = true});
};

// Bases are built in the order listed and destroyed in reverse, so WithContext has to stay in
// front of EventMapTest.
class EventMapDrawnTest : WithContext, public EventMapTest {};

TEST_F(EventMapDrawnTest, TheTriesMeterShowsTheTriesLeftFullAndTheSpentOnesEmpty) {
    EnterZone();
    Zone().OpenZoneSquare(Zone().MapClickItems[0]);
    Step();
    AnswerGraphQL(fmt::format(R"({{"data": {{"maps": {{"OpenGridBoxMutation": {{"status": "1",
        "lady_tries_info": {}, "rewards": null, "final_rewards": null}}}}}}}})",
                              Tries(1)));
    std::vector<Node*> tries;
    for (Image* image : Map().eventsHeader->node->GetAllInChildren<Image>())
        if (image->node->name == "imgCurrencyResources") tries.push_back(image->node);
    // The meter keeps one picture for each of the 3 possible tries, spent or not. The test must
    // stop here if one is missing, because tries[2] is used below.
    ASSERT_EQ(tries.size(), 3u);
    // The one left, the one coming back (pulsing in), and the one spent.
    const double full = Greenness(engine.GetRenderer().Capture(*tries[0]->Parent()));
    const double spent = Greenness(engine.GetRenderer().Capture(*tries[2]->Parent()));
    // This also proves that something was drawn: a blank capture measures 0, and the comparison
    // below would then mean little.
    EXPECT_GT(full, 40);
    EXPECT_LT(spent, full / 4) << "a spent try looks like one that is left";
}

TEST_F(EventMapTest, ItsRewardPanelsHideOnClosingAndOpenAgainFilled) {
    AnswerGraphQL(MapAnswer());
    auto& panel = *Find("eventMapAllRewardsPanel").Get<EventMapAllRewardsController>();
    // The second round shows that a closed panel can be used again and is filled from empty, with
    // one view and not two.
    for (int opening = 0; opening < 2; ++opening) {
        Map().OpenAllRewards();
        Step(2);
        EXPECT_TRUE(panel.node->IsActive()) << opening;
        EXPECT_EQ(panel.rewardsViews.size(), 1u) << opening;
        panel.Close();
        // Closing takes some time, so the panel is judged a second later.
        RunFor(1);
        ASSERT_TRUE(panel.node) << "closing only hides it";
        EXPECT_FALSE(panel.node->IsActive()) << opening;
        EXPECT_TRUE(panel.rewardsViews.empty()) << opening;
    }
}

// The text is split at the first bar alone, each part is trimmed, and the two are joined by a line
// break. So "a|b|c" keeps its second bar.
TEST(EventMapBooster, ATooltipWithoutABarIsOnePart) {
    for (const auto& [tooltip, text] : {std::pair{" Style booster | Style +10 ", "Style booster\nStyle +10"},
                                        {"  Style booster ", "Style booster"},
                                        {"a|b|c", "a\nb|c"}})
        EXPECT_EQ(EventMapFloatingReward::BoosterText(tooltip), text) << tooltip;
}

} // namespace
} // namespace velmora
