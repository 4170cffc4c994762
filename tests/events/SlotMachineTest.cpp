/*
 * Tests the slot machine event in three layers: the server's JSON turned into records, the motion
 * of a single reel, and the whole scene played over a fake HTTP layer. A scene test loads the
 * event, answers the data request that the loading leaves waiting, then acts as the player and
 * counts the requests sent to a route. The tests move time on themselves with Step and RunFor, so
 * a step stands between an action and the check of what it sent. Player and static data are global
 * state, filled in before the scene loads.
 */
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/ui/controls/Button.h"
#include "events/prize_games/slot_machine/EventSlotMachine.h"
#include "events/prize_games/slot_machine/EventSlotMachineClawController.h"
#include "events/prize_games/slot_machine/SlotMachineData.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// The records and rules

TEST(SlotMachineData, ASpinRowReadsJokersAndBlinksWhereTheWinningSymbolOrAJokerStands) {
    // Symbols come as strings counted from 1 and are kept counted from 0, so "2" is read as 1 and
    // "5" as 4. The key extra_row_2 fills rows[1].
    const SpinAnswer spin = SpinAnswer::Parse(Json::Parse(R"({"extra_row_2": {"reward": "150",
        "spin_data": ["joker", "2", "2", "5", "2"], "win_combinations": {"2": 4}}, "spins_left": 3,
        "free_spin_interval": "600"})"));
    const SpinRowData& middle = spin.rows[1];
    EXPECT_EQ(middle.spinData, (std::array<int, 5>{kSlotJoker, 1, 1, 4, 1}));
    // Symbol 1 stands in columns 1, 2 and 4 and the joker in column 0 counts with it. Column 3
    // holds symbol 4 and is left out, which gives the four columns that win_combinations names.
    EXPECT_EQ(middle.WinningColumns(), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(middle.reward, "150");
    EXPECT_EQ(spin.spinsLeft, 3);
    EXPECT_EQ(spin.freeSpinInterval, 600);
    // A row that the answer leaves out must not count as a win.
    EXPECT_FALSE(spin.rows[0].HasWon());
}

TEST(SlotMachineData, AnAnswerThatCannotBeReadStopsEveryRowOnItsDefaultsWithoutAWin) {
    // Three kinds of bad answer: an array instead of an object, text that is not JSON, and a row
    // that is a string where an object belongs.
    for (const char* answer : {"[]", "garbage", R"({"extra_row_2": "nothing"})"}) {
        const SpinAnswer spin = SpinAnswer::Parse(Json::Parse(answer));
        for (const SpinRowData& row : spin.rows) {
            // The default row holds five different symbols, so it cannot look like a winning line.
            EXPECT_EQ(row.spinData, (std::array<int, 5>{0, 1, 2, 3, 4})) << answer;
            EXPECT_FALSE(row.HasWon()) << answer;
            EXPECT_TRUE(row.WinningColumns().empty()) << answer;
        }
        EXPECT_FALSE(spin.spinsLeft) << answer;
    }
}

TEST(SlotMachineData, TheMachineReadsItsRowsHeartsAndBoxes) {
    // Numbers arrive both quoted and bare ("90" beside 2), and both forms must be read.
    const SlotMachineData data = SlotMachineData::Parse(Json::Parse(R"({"coins": "90", "jokers_left": 2,
        "free_spins": 3, "spin_info": {"free_spin": {"currency": "2", "price": "10"}, "paid_spin": {"price": 5}},
        "extra_rows": {"extra_row_1": "unlimited", "extra_row_3": 120}, "free_spin_recharge_time": 600,
        "free_spin_interval": {"status": "1", "counter": 100},
        "reward_progress": {"1": {"final_reward": {"numOwned": 2, "numTotal": 4}}},
        "event_completed_status": "True", "congartulations_message": "Bravo", "completed_message": "All won"})"));
    EXPECT_EQ(data.coins, 90);
    EXPECT_EQ(data.freeSpinPrice, (Price{Resource::Emeralds, 10}));
    ASSERT_TRUE(data.extraRow1 && data.extraRow3);
    // An extra row's value is either the word "unlimited", which sets the flag, or its remaining
    // seconds.
    EXPECT_TRUE(data.extraRow1->unlimited);
    EXPECT_EQ(data.extraRow3->seconds, 120);
    EXPECT_EQ(data.nextHeartIn, 100);
    EXPECT_EQ(data.boxProgress, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(data.completedText, "Bravo\nAll won");
    // The next heart comes in 100 seconds and one more takes a whole interval of 600, hence 700.
    // Three hearts in hand and two still to come make a full count of five.
    EXPECT_EQ(SlotRules::SecondsUntilHeartsFull(100, 600, 3), 700);
}

TEST(SlotMachineData, APacketsDurationTakesThePlaceOfItsAmount) {
    // The first packet has both fields and its duration wins over the amount "1"; the second has
    // no duration.
    const auto packets = BuyBubbleData::ParseList(Json::Parse(R"({"1": {"price": 15, "currency": 3,
        "amount": "1", "duration": "unlimited"}, "2": {"price": 40, "currency": 2, "amount": "3"}})"));
    ASSERT_EQ(packets.size(), 2u);
    EXPECT_EQ(packets[0].amount, "unlimited");
    EXPECT_EQ(packets[1].price, (Price{Resource::Emeralds, 40}));
}

TEST(ReelStrip, AReelOrderedToStopLandsExactlyOnItsSymbolWithinOneTurn) {
    ReelStrip strip;
    // At speed 1000 a step of 0.06 seconds covers 60 units, which would carry symbol 3 from -50 to
    // 10. The step has to end at exactly 0 instead, clear spin and return true.
    strip.spin = true;
    strip.positions[3] = -50;
    strip.currentSpeed = 1000;
    strip.stopAt = 3;
    EXPECT_TRUE(strip.Step(0.06f, 500, 1000));
    EXPECT_FLOAT_EQ(strip.positions[3], 0);
    EXPECT_FALSE(strip.spin);

    ReelStrip turning;
    turning.spin = true;
    turning.currentSpeed = 1000;
    turning.stopAt = 4;
    // The limit of 100 frames ends the loop for a reel that never stops, so the test fails instead
    // of hanging.
    int frames = 0;
    while (turning.spin && frames < 100) turning.Step(1 / 60.0f, 500, 1000), ++frames;
    EXPECT_FALSE(turning.spin);
    // Each frame covers about 16.7 units at this speed. The 20 on top of a full turn leaves room
    // for the last frame, which may be cut short at the landing.
    EXPECT_LE(frames * 1000 / 60.0f, ReelStrip::kSpacing * kSlotSymbolCount + 20) << "within one turn";
    EXPECT_FLOAT_EQ(turning.positions[4], 0);
    // Symbols that run out at one end must have come round to the other, so none lies more than
    // one spacing past the middle.
    for (const float position : turning.positions) EXPECT_LE(position, ReelStrip::kSpacing);
}

// The scene

constexpr char kData[] = R"({"coins": 90, "jokers_left": "1", "free_spins": 5,
    "spin_info": {"free_spin": {"currency": "1", "price": 100}, "paid_spin": {"price": 5}}, "extra_rows": {EXTRA},
    "free_spin_recharge_time": 600, "free_spin_interval": {"status": "0"},
    "reward_progress": {"1": {"final_reward": {"numOwned": 0, "numTotal": 4}}}})";

// The search respects case, so it finds the placeholder EXTRA and not the key extra_rows; 5 is the
// placeholder's length. The default leaves an empty object, a machine without extra rows.
std::string Data(const std::string& extraRows = "") {
    std::string data = kData;
    data.replace(data.find("EXTRA"), 5, extraRows);
    return data;
}

// Opens the scene and stops with its first data request unanswered, so each test chooses the data
// with AnswerData. The token, the event id and its type must be in place before Load.
class EventSlotMachineTest : public ShellTest {
protected:
    EventSlotMachineTest() {
        PlayerData.token = "token";
        PlayerData.dollars = 1000;
        StaticData.eventIdToType = {{"21", "slot"}};
        StaticData.currentEventId = "21";
        StaticData.timeLeftOfLastOpenedEvent = 3600;
        Scenes::Current().Load("EventSlotMachine");
        Step(3);
    }

    EventSlotMachine& Slot() const { return *Scenes::Current().Root()->GetInChildren<EventSlotMachine>(); }
    Button& Named(std::string_view name) const { return *Scenes::Current().Root()->Find(name)->Get<Button>(); }
    // Counts requests since the start of the test, answered or not, by a part of their URL. The
    // scene's own first request is therefore included in the count for the data route.
    int Sent(std::string_view route) const {
        return static_cast<int>(std::ranges::count_if(http.sent, [route](const FakeHttp::Exchange& exchange) {
            return exchange.request.url.find(route) != std::string::npos;
        }));
    }
    void AnswerData(const std::string& body) {
        Answer("event/slot/get/data", body);
        Step(2);
    }
    std::vector<Ref<EventSlotMachineSlotSpin>> Reels() const {
        std::vector<Ref<EventSlotMachineSlotSpin>> reels;
        for (EventSlotMachineSlotSpin* reel : Scenes::Current().Root()->GetAllInChildren<EventSlotMachineSlotSpin>())
            reels.emplace_back(reel);
        return reels;
    }
};

// Data that arrives in the middle of a spin must not unlock the button. The spin ends in a fixed
// order: its own answer, the reels' stop, the data request which that stop sends, and the answer
// to it.
TEST_F(EventSlotMachineTest, AnAnswerThatComesWhileTheReelsTurnLeavesTheSpinToItsOwnEnd) {
    AnswerData(Data());
    ASSERT_TRUE(Slot().CanSpin());
    Slot().SpinSlot();
    Step();
    ASSERT_EQ(Sent("event/slot/spin/slot"), 1);
    // A purchase, a timer or the claw machine asks for the data meanwhile.
    Slot().GetEventData();
    // Lets the request go out, so that AnswerData has one to answer.
    Step();
    AnswerData(Data());
    EXPECT_FALSE(Slot().CanSpin());
    EXPECT_FALSE(Named("btnFreeSpin").IsInteractable());
    Slot().SpinSlot();
    Step();
    EXPECT_EQ(Sent("event/slot/spin/slot"), 1) << "no second spin while the first runs";

    Answer("event/slot/spin/slot", R"({"extra_row_2": {"spin_data": ["1", "2", "3", "4", "5"]}})");
    // Long enough for the reels to stop and ask for the data, which the next AnswerData then
    // answers.
    RunFor(3.5);
    EXPECT_FALSE(Slot().CanSpin()) << "only the refresh that the stop asks for ends the spin";
    AnswerData(Data());
    EXPECT_TRUE(Slot().CanSpin());
    EXPECT_TRUE(Named("btnFreeSpin").IsInteractable());
}

TEST_F(EventSlotMachineTest, ARowThatEndsDuringASpinStillStopsWithTheOthers) {
    // The extra row has one second left and 2.5 seconds pass before anything is answered, so it
    // runs out while the reels turn. The new data no longer lists the row, and the spin's answer,
    // which comes last, speaks of row 2 alone. The reels of the ended row must stop all the same.
    AnswerData(Data(R"("extra_row_1": 1)"));
    Slot().SpinSlot();
    Step();
    RunFor(2.5);
    AnswerData(Data());
    Answer("event/slot/spin/slot", R"({"extra_row_2": {"spin_data": ["1", "1", "1", "1", "1"]}})");
    RunFor(3);
    for (const Ref<EventSlotMachineSlotSpin>& reel : Reels()) EXPECT_FALSE(reel->IsSpinning());
}

TEST_F(EventSlotMachineTest, PlayWaitsForTheRewardsOfTheChosenBox) {
    AnswerData(Data());
    EventSlotMachineClawController& claw =
        *Scenes::Current().Root()->GetInChildren<EventSlotMachineClawController>(Search::All);
    // Opening the box asks for its contents. Until they arrive, a press on play must send nothing;
    // afterwards the price of 30 is covered by the 90 coins in kData and the same press sends one
    // request.
    claw.OpenClawMachine("1");
    Step();
    claw.BuyMachineReward();
    Step();
    EXPECT_EQ(Sent("event/slot/buy/machine/reward"), 0) << "the box's price is not known yet";
    Answer("event/slot/get/machine", R"({"price": 30, "rewards": [{"id": 5, "type": "clothes", "numOwned": 0,
        "numAll": 1}], "final_reward": {"rewards": [{"id": 9, "type": "clothes", "owned": "false"}], "numOwned": 0,
        "numTotal": 1}})");
    Step(2);
    claw.BuyMachineReward();
    Step();
    EXPECT_EQ(Sent("event/slot/buy/machine/reward"), 1);
}

TEST_F(EventSlotMachineTest, APlayAnswerWithAMessageIsARefusalEvenWithAnItem) {
    AnswerData(Data());
    EventSlotMachineClawController& claw =
        *Scenes::Current().Root()->GetInChildren<EventSlotMachineClawController>(Search::All);
    claw.OpenClawMachine("1");
    Step();
    Answer("event/slot/get/machine", R"({"price": 30, "rewards": [{"id": 5, "type": "clothes", "numOwned": 0,
        "numAll": 1}], "final_reward": {"rewards": [{"id": 9, "type": "clothes", "owned": "false"}], "numOwned": 0,
        "numTotal": 1}})");
    Step(2);
    claw.BuyMachineReward();
    Step();
    // The item is one of the box's own rewards, so the message alone marks the answer as a
    // refusal.
    Answer("event/slot/buy/machine/reward", R"({"message": "The claw is resting.", "item": {"id": 5}})");
    // Gives the claw's animations time to run out, since a refusal must not leave them playing.
    RunFor(8);
    EXPECT_FALSE(claw.AreAnimationsPlaying());
    EXPECT_TRUE(Named("btnPlay").node->IsActive()) << "no win, so the box is not complete";
    // The one request is that of the scene's opening; a play that counted as paid would ask for
    // fresh data.
    EXPECT_EQ(Sent("event/slot/get/data"), 1) << "the coins were not spent";
}

} // namespace
} // namespace velmora
