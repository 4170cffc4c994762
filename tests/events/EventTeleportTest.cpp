/*
 * Checks the teleport event from its pure helpers up to the running scene. The helper tests call
 * grid, time and text functions directly with tables of values. The scene tests load the scene in
 * a test shell, answer its requests by hand, step frames and then look at public fields, node
 * activity and the requests that wait. The usual path is data, then either the machine or the
 * zone, then opening cells and leaving. Answers must be given in the order in which the scene
 * asks, with frames between them, since each request follows from the answer or tap before it.
 */
#include <fmt/format.h>

#include "base/Strings.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/ui/Label.h"
#include "events/board_games/teleport/EventTeleportClickItemView.h"
#include "events/board_games/teleport/EventTeleportController.h"
#include "events/board_games/teleport/EventTeleportData.h"
#include "events/board_games/teleport/EventTeleportZoneView.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// The state depends on all three inputs together. Content 1 gives 2 once opened, whether revealed
// or not, while content 2 needs both flags to give 3 and falls back to 0 when only opened. Content
// 0 is the one that gives 4, when revealed but unopened. An unlisted content such as 7 still gives
// 1 when only revealed. With neither flag set the result is 0 for each content here, so nothing
// unseen leaks into the drawing.
TEST(TeleportGrid, EachContentIsDrawnByWhatIsKnownOfIt) {
    using namespace TeleportGrid;
    struct Case {
        int content;
        bool opened;
        bool revealed;
        int state;
    };
    for (const Case& each : std::vector<Case>{{0, false, false, 0},
                                              {0, true, false, 0},
                                              {0, false, true, 4},
                                              {0, true, true, 3},
                                              {1, true, false, 2},
                                              {1, true, true, 2},
                                              {1, false, true, 1},
                                              {1, false, false, 0},
                                              {2, true, true, 3},
                                              {2, true, false, 0},
                                              {2, false, true, 1},
                                              {2, false, false, 0},
                                              {7, false, true, 1},
                                              {7, true, true, 0},
                                              {7, false, false, 0}})
        EXPECT_EQ(CellState(each.content, each.opened, each.revealed), each.state)
            << each.content << " " << each.opened << " " << each.revealed;
}

TEST(TeleportGrid, CellsShrinkToTheTighterOfRowsAndColumns) {
    // Four rows and six columns: 300 / 4 = 75 is tighter than 500 / 6 = 83.3, so the height
    // decides.
    EXPECT_EQ(TeleportGrid::CellSize({100, 100}, {500, 300}, 4, 6), Vec2(75, 75));
    // The room would allow 300 / 2 = 150 by 500 / 4 = 125, but a cell never grows past the given
    // 100.
    EXPECT_EQ(TeleportGrid::CellSize({100, 100}, {500, 300}, 2, 4), Vec2(100, 100));
    // Here the width decides: 500 / 8 = 62.5 against 300 / 2 = 150. The cell stays square.
    EXPECT_EQ(TeleportGrid::CellSize({100, 100}, {500, 300}, 2, 8), Vec2(62.5f, 62.5f));
}

TEST(TeleportTimes, SecondsAreReadWithEitherDecimalMark) {
    EXPECT_EQ(ReadTeleportSeconds(Json::Parse(R"("12,5")")), 12.5);
    EXPECT_EQ(ReadTeleportSeconds(Json::Parse("90")), 90);
    // Zero counts as no time, just as null, words and empty text do, so a caller gets either a
    // positive wait or nothing at all.
    for (const char* none : {R"("0")", "0", "null", R"("soon")", R"("")"})
        EXPECT_EQ(ReadTeleportSeconds(Json::Parse(none)), std::nullopt) << none;
    EXPECT_EQ(ReadTeleportSeconds(Json()), std::nullopt);
}

TEST(TeleportTimes, AFreeTryIsAnnouncedOnlyBeforeTheZoneAndTheEventEnd) {
    const double now = 1000;
    // The try comes 7200 seconds from now, before the zone's end at 10800 seconds and within the
    // event's 36000, so the wait itself is returned. The first three arguments are moments on one
    // clock, while the last is written as a plain length.
    EXPECT_EQ(FreeTryNotificationSeconds(now, now + 7200, now + 3 * 3600, 10 * 3600), 7200);
    // Only the event's time changes: its 3600 seconds run out before the 7200 are over.
    EXPECT_EQ(FreeTryNotificationSeconds(now, now + 7200, now + 3 * 3600, 3600), std::nullopt);
    // Now the zone is the one to end first, after 3600 seconds.
    EXPECT_EQ(FreeTryNotificationSeconds(now, now + 7200, now + 3600, 10 * 3600), std::nullopt);
    // A zero moment for the try, or for the zone's end in the next line, means that there is
    // nothing to announce.
    EXPECT_EQ(FreeTryNotificationSeconds(now, 0, now + 3600, 10 * 3600), std::nullopt);
    EXPECT_EQ(FreeTryNotificationSeconds(now, now + 60, 0, 10 * 3600), std::nullopt);
}

// The two numbers swap places in the string itself, so won and total must be passed in the same
// order for both directions.
TEST(TeleportZoneRow, ItsCountReadsFromTheRightInArabic) {
    EXPECT_EQ(EventTeleportZoneView::CountText(2, 5, false), "2/5");
    EXPECT_EQ(EventTeleportZoneView::CountText(2, 5, true), "5/2");
}

// The zone number is a placeholder that picks the branch: -1 makes the scene ask for the machine
// next, and 1 makes it ask for the zone.
constexpr char kData[] = R"({"status": "1", "zone": %ZONE%, "zones": {"a": {"id": 1, "event_id": 12, "duration": 7200,
    "position_price": 5, "position_free_interval": 600, "title": "Runway", "rewards": [{"id": 1, "type": "clothes"}],
    "final_reward": {"id": 3, "type": "clothes"}}}})";
constexpr char kMachine[] = R"({"travelPrice": "10", "zonesRewardsStatistics": {"1": {"owned": 0, "all": 2}}})";
// Positions run along the rows from 1, so in this 2 by 2 grid position 2 holds content 1 and
// position 3 holds content 2. The zone has 100 seconds left, and the wait for the free try is
// filled in by the test.
constexpr char kZone[] = R"({"grid": {"1": {"1": 0, "2": 1}, "2": {"1": 2, "2": 0}}, "openedPositions": [],
    "revealedPositions": [], "selectedZone": 1, "timeLeftInZone": "100", "timeToFreeTry": "%FREE%",
    "finalReward": [{"thumb": "f.png", "type": "clothes"}],
    "reward": [{"thumb": "r.png", "numOwned": 0, "numAll": 2, "type": "clothes", "fashion_points": "4"}],
    "positionPrice": {"amount": 5, "currency": 2}})";

// Replaces the first occurrence only. The key must be in the text: otherwise find gives npos and
// replace throws std::out_of_range.
std::string With(std::string text, std::string_view key, std::string_view value) {
    text.replace(text.find(key), key.size(), value);
    return text;
}

// Brings the scene to the point where it has just asked for its first data, so a test can begin
// with that answer.
class EventTeleportTest : public ShellTest {
protected:
    EventTeleportTest() {
        // The player and event state is filled in before the scene loads. The id 12 then shows up
        // in the art routes answered below.
        PlayerData.token = "token";
        PlayerData.diamonds = 100;
        PlayerData.emeralds = 100;
        StaticData.eventIdToType = {{"12", "teleport"}};
        StaticData.currentEventId = "12";
        StaticData.timeLeftOfLastOpenedEvent = 36000;
        Scenes::Current().Load("EventTeleport");
        Step(3);
        // Art that fails still counts, and then the data is asked for.
        while (HasWaiting("img/mobile/events/12/")) Answer("img/mobile/events/12/", "", 404);
        Step(2);
    }

    // Waiting throws when no such request is pending, and this turns that into a plain answer.
    // Another kind of exception still passes through and fails the test.
    bool HasWaiting(std::string_view route) {
        try {
            http.Waiting(route);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }
    // The two frames let the scene take in the answer and send the request that follows, so
    // replies can be written one after another.
    void Reply(std::string_view route, std::string body) {
        Answer(route, std::move(body));
        Step(2);
    }
    /// The button of the shell's topmost dialog.
    void TapOk() {
        std::vector<Button*> buttons;
        for (Button* button : gui.node->GetAllInChildren<Button>())
            if (button->node->name == "btnOk") buttons.push_back(button);
        // A failed assertion returns from this helper only; the calling test goes on. The check
        // also guards back() below, which is undefined on an empty vector.
        ASSERT_FALSE(buttons.empty());
        buttons.back()->onClick();
        Step();
    }
    void ExpectSentHomeWith(std::string_view shown) {
        EXPECT_FALSE(IsLoading());
        bool isShown = false;
        // Searches the shell's own tree, as the message is shown there and not in the event scene.
        for (const Label* label : gui.node->GetAllInChildren<Label>()) isShown |= Contains(label->Text(), shown);
        EXPECT_TRUE(isShown) << shown;
    }
    EventTeleportController& Scene() const { return *EventTeleportController::instance; }
    bool IsLoading() const { return !Scenes::Current().Root()->GetAllInChildren<SceneLoadingScreen>().empty(); }
    Node& Find(std::string_view path) const { return *Scene().node->Find(path); }

    /// Into the zone from the machine, as a travel takes her.
    void Travel(std::string_view freeTry = "0") {
        Reply("event/teleport/get/data", With(kData, "%ZONE%", "-1"));
        Reply("event/teleport/get/machine", kMachine);
        Scene().OnZoneItemClick(1);
        Scene().OnClickTravel();
        Step();
        Reply("event/teleport/enter/zone", R"({"status": "1"})");
        Reply("event/teleport/get/zone", With(kZone, "%FREE%", freeTry));
        RunFor(4);
    }
};

TEST_F(EventTeleportTest, ItsLoadingWaitsForTheDataAndTheFirstState) {
    EXPECT_TRUE(IsLoading());
    Reply("event/teleport/get/data", With(kData, "%ZONE%", "-1"));
    // The data alone is not enough: the cover stays until the machine's state has arrived as well.
    EXPECT_TRUE(IsLoading());
    Reply("event/teleport/get/machine", kMachine);
    EXPECT_FALSE(IsLoading());
    EXPECT_TRUE(Find("objTeleport").IsActive());
    EXPECT_EQ(Scene().teleportZonesItems.size(), 1u);
}

TEST_F(EventTeleportTest, ARefusedFirstAnswerSendsHerHomeWithItsReason) {
    Reply("event/teleport/get/data", R"({"status": "0", "message": "Closed for today"})");
    ExpectSentHomeWith("Closed for today");
}

TEST_F(EventTeleportTest, AFirstDataWithoutZonesSendsHerHome) {
    Reply("event/teleport/get/data", R"({"status": "1"})");
    // The answer carries no message, so the shown text falls back to this key.
    ExpectSentHomeWith("event_currently_inactive");
}

TEST_F(EventTeleportTest, AnUnreadableFirstStateSendsHerHomeToo) {
    // A data answer that names zone 1 leads to the zone request in place of the machine's, so this
    // covers the other branch of the first load.
    Reply("event/teleport/get/data", With(kData, "%ZONE%", "1"));
    Reply("event/teleport/get/zone", R"({"status": "0"})");
    ExpectSentHomeWith("event_currently_inactive");
}

TEST_F(EventTeleportTest, AZoneThatSheLeavesRunsOutNoMore) {
    Travel("50");
    ASSERT_TRUE(Scene().isTimeLeftActive);
    ASSERT_TRUE(Find("objGame").IsActive());
    Scene().OnExitZoneClick();
    Step();
    TapOk();
    Step();
    Reply("event/teleport/exit/zone", R"({"status": "1"})");
    EXPECT_FALSE(Scene().isTimeLeftActive);
    EXPECT_FALSE(Scene().isTimeToNextActive);
    EXPECT_EQ(Scene().timeLeft, 0);
    EXPECT_EQ(Scene().timeToNext, 0);
    Reply("event/teleport/get/data", With(kData, "%ZONE%", "-1"));
    Reply("event/teleport/get/machine", kMachine);
    // 120 seconds outlast both the 50 of the free try and the 100 of the zone. If either countdown
    // had survived the exit, its request would be waiting now.
    RunFor(120);
    EXPECT_FALSE(HasWaiting("event/teleport/exit/zone")) << "the zone she left does not expire";
    EXPECT_FALSE(HasWaiting("event/teleport/get/")) << "nor does its free try come";
}

TEST_F(EventTeleportTest, AfterATravelTheEndOfTheFreeTryWaitReloadsTheZone) {
    Travel("30");
    EXPECT_TRUE(Scene().isLadyAlreadyInZone);
    // With the four seconds spent in Travel this passes the 30 of the free try but stays well
    // under the zone's 100, so the reload can only come from the free try.
    RunFor(32);
    EXPECT_TRUE(HasWaiting("event/teleport/get/zone"));
    EXPECT_FALSE(HasWaiting("event/teleport/get/machine"));
}

TEST_F(EventTeleportTest, AnOpeningThatDoesNotRefillTheGridStopsTheCellSpinning) {
    Travel();
    // Four ways to get no new grid: a position already opened, too few credits, unreadable text,
    // and a success without a grid. In none of them would a redraw end the spin, so it has to be
    // stopped on its own.
    for (const char* answer : {R"({"status": "0", "0": "opened"})", R"({"status": "0", "code": "not_enough_credits"})",
                               "garbage", R"({"status": "1"})"}) {
        const Ref<EventTeleportClickItemView> cell = Scene().cells[0];
        Scene().OnGridItemClickConfirm(1, cell);
        Step();
        // Shows that the cell really spins before the answer; without it the check after the reply
        // could pass for nothing.
        ASSERT_FALSE(cell->stopSpining) << answer;
        Reply("event/teleport/open/zone", answer);
        EXPECT_TRUE(cell->stopSpining) << answer;
        EXPECT_EQ(cell->node->Scale(), Vec2(1, 1)) << answer;
    }
}

TEST_F(EventTeleportTest, ARefusedOpeningOtherwiseEndsTheZone) {
    Travel();
    Scene().OnGridItemClickConfirm(1, Scene().cells[0]);
    Step();
    // Unlike the refusals above, this one has only a message. It opens a dialog, and confirming
    // that dialog asks to exit the zone.
    Reply("event/teleport/open/zone", R"({"status": "0", "message": "Time is up"})");
    TapOk();
    Step();
    EXPECT_TRUE(HasWaiting("event/teleport/exit/zone"));
}

TEST_F(EventTeleportTest, TakingTheFinalRewardReturnsToTheMachineWithNoZoneRunning) {
    Travel("50");
    Scene().OnGridItemClickConfirm(2, Scene().cells[1]);
    Step();
    Reply("event/teleport/open/zone",
          R"({"status": "1", "grid": {"1": {"1": 0, "2": 1}, "2": {"1": 2, "2": 0}}, "openedPositions": [2],
              "revealedPositions": [2], "timeToFreeTry": "0", "reward": {"thumb": "r.png"},
              "final_reward": {"message": "All found", "rewards": [{"thumb": "f.png", "type": "clothes"}]},
              "positionPrice": {"amount": 5, "currency": 2}})");
    // Position 2 has content 1 and is now opened and revealed, which CellState turns into 2. It
    // sits at index 1 because positions count from 1 and cells from 0.
    EXPECT_EQ(Scene().cells[1]->state, 2);
    EXPECT_EQ(Scene().selectedZoneItemsWon, 1);
    ASSERT_TRUE(Find("finalRewardPopup").IsActive());
    Scene().OnClickTakeFinalReward();
    RunFor(1);
    EXPECT_TRUE(Find("objTeleport").IsActive());
    EXPECT_FALSE(Find("objGame").IsActive());
    EXPECT_FALSE(Scene().isTimeLeftActive);
    EXPECT_TRUE(HasWaiting("event/teleport/get/data"));
    // This answers the one pending request. A second taking of the reward would have left another
    // behind it.
    Reply("event/teleport/get/data", With(kData, "%ZONE%", "-1"));
    EXPECT_FALSE(HasWaiting("event/teleport/get/data")) << "the dialog's hiding takes the reward only once";
}

} // namespace
} // namespace velmora
