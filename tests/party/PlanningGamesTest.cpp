/*
 * Drives the party planning mini-games with scripted server replies and checks what they send,
 * show and keep. Tests of a panel share one rhythm: create it from a template, step so that its
 * requests go out, answer or fail a route, step or run time on, then look at nodes and fields. The
 * log of sent requests grows through a test, so loops either compare with a count taken beforehand
 * or destroy the old panel before the next case. The rule and parsing classes are called directly
 * with small JSON texts or literal data. Balances, reading direction, random seed and translations
 * are global, so tests set them before the step that depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/Strings.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/Random.h"
#include "engine/templates/Templates.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/layout/Layout.h"
#include "events/prize_games/fashion_machine/board/BoardRules.h"
#include "party/planning/games/bridesmaids/PartyPlanningStepBridesmaids.h"
#include "party/planning/games/champagne/ChampagnePath.h"
#include "party/planning/games/champagne/PartyPlanningStepOrderChampagne.h"
#include "party/planning/games/food/FashionMachinePartyPlanning.h"
#include "party/planning/games/photographer/PhotographerBoard.h"
#include "party/planning/games/search/SearchGameRules.h"
#include "party/planning/steps/PartyPlanningStepPickBridesmaidOfHonor.h"
#include "shell/GUIManager.h"
#include "support/engine/Fingers.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"
#include "ui_kit/search/LadyNameSearchPanel.h"

namespace velmora {
namespace {

/// The planning games against a test server.
class PlanningGamesTest : public ShellTest {
protected:
    // True while at least one request whose address contains the route is still uncompleted. The
    // match is by substring, so a short route would also match longer ones that contain it.
    bool IsAsking(std::string_view route) const {
        return std::ranges::any_of(http.sent, [route](const auto& exchange) {
            return !exchange.isCompleted && Contains(exchange.request.url, route);
        });
    }

    // Counts requests over the whole test, answered or not. A check inside a loop therefore has to
    // subtract the count taken before the action.
    int Sent(std::string_view route) const {
        return static_cast<int>(std::ranges::count_if(
            http.sent, [route](const auto& exchange) { return Contains(exchange.request.url, route); }));
    }

    // Taps advance the game through this callback, so a touch is processed by the same stepping as
    // the rest of the test.
    Fingers fingers{[this] { Step(); }};

    // A game in progress: 25 squares, three free spins and no bought ones. Most numbers and even
    // one flag arrive as strings, while other flags are real booleans, so parsing has to take both
    // forms.
    static constexpr const char* kFoodState = R"({"completed": "false", "data": {"food": "2",
        "settings": {"jokers": "2", "super_jokers": "0"}, "newGameFree": false,
        "price": {"amount": "500", "currency": "1"},
        "game": {"grid": ["1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16","17","18","19","20",
                          "21","22","23","24","25"],
                 "free_spins": "3", "dollar_spins": "0", "energy_spins": "0", "spin": ["1","0","0","0","0"],
                 "spin_active": true, "new_game_active": true}}})";

    /// In a place as the food step gives it.
    Ref<FashionMachinePartyPlanning> MakeFoodMachine() {
        // The machine gets a sized parent of its own, so that its layout has bounds to work with
        // and a test can remove both by destroying the parent.
        Node* place = Root()->AddChild();
        place->SetSize({720, 1040});
        const Ref machine =
            Templates::Create<FashionMachinePartyPlanning>(FashionMachinePartyPlanning::kTemplate, place);
        Step();
        // The state is handed straight to the reply handler instead of being answered over the
        // route. No step data request is logged by this setup, which is why a test can later
        // expect a total of exactly one.
        machine->GetGameRequestDone(Json::Parse(kFoodState), true);
        Step();
        return machine;
    }
};

TEST_F(PlanningGamesTest, AGameStateAskedForWhileTheMachineIsBusyGoesOutOnceItIsFreeAndStopsTheReels) {
    const Ref machine = MakeFoodMachine();
    // This request is left unanswered on purpose: it is what keeps the machine busy while the spin
    // below goes ahead.
    machine->GetMiniJokerPricesRequest();
    Step();
    ASSERT_TRUE(IsAsking("party/planning/food/view/jokers"));

    machine->MakeSpinRequest(machine->game->freeSpinButton.Get());
    Step();
    // A successful spin makes the machine want fresh game state, but the joker request is still
    // open, so that wish has to wait.
    Answer("party/planning/food/new/spin", R"({"status": "1"})");
    Step();
    EXPECT_TRUE(machine->game->IsSpinningActive());
    EXPECT_FALSE(IsAsking("party/planning/get/step/data")) << "the busy machine holds the request back";

    // Completing the joker request frees the machine, and the waiting state request follows within
    // two steps.
    Answer("party/planning/food/view/jokers", R"({"packets": {"1": {"price": "4"}}})");
    Step(2);
    ASSERT_TRUE(IsAsking("party/planning/get/step/data")) << "and sends it once the offers are in";
    Answer("party/planning/get/step/data", kFoodState);
    // Spinning does not end at the moment the state arrives, so time runs on before the reels are
    // checked.
    RunFor(8);
    EXPECT_FALSE(machine->game->IsSpinningActive());
    // Exactly one: the request held back is neither lost nor sent a second time.
    EXPECT_EQ(Sent("party/planning/get/step/data"), 1);
}

// The heading and its help button are read as the board's own, within its frame, in either direction of reading.
TEST_F(PlanningGamesTest, TheFoodBoardsHeadingAndHelpButtonStandWithinTheBoardsFrame) {
    for (const bool isRightToLeft : {false, true}) {
        // The direction is set before the machine is built, so the whole layout is made under it.
        Layout::SetRightToLeft(isRightToLeft);
        const Ref machine = MakeFoodMachine();
        const Rect frame = machine->gameBoard->CanvasBounds();
        // The heading has no name to search by here, so it is reached as the parent of its help
        // button.
        const Node& heading = *machine->node->Find("btnInfo")->Parent();
        // Without children the loop below would check nothing and still pass.
        ASSERT_FALSE(heading.OwnedChildren().empty());
        for (const auto& piece : heading.OwnedChildren()) {
            const Rect bounds = piece->CanvasBounds();
            // Bounds are compared in canvas coordinates, with half a unit of slack for rounding.
            EXPECT_GE(bounds.min.x, frame.min.x - 0.5f) << piece->name << isRightToLeft;
            EXPECT_LE(bounds.max.x, frame.max.x + 0.5f) << piece->name << isRightToLeft;
        }
        // Destroys the place made for this machine, and the machine with it, before the other
        // direction is tried.
        machine->node->Parent()->Destroy();
        Step();
    }
    // The direction is global, so left to right is put back for the tests that follow.
    Layout::SetRightToLeft(false);
}

// Same course as an ordinary spin, except that the state request fails. The reels must not depend
// on a successful reply, or they would turn forever after a lost connection.
TEST_F(PlanningGamesTest, AGameStateRequestThatNeverAnswersStillLetsTheReelsStop) {
    const Ref machine = MakeFoodMachine();
    machine->MakeSpinRequest(machine->game->freeSpinButton.Get());
    Step();
    Answer("party/planning/food/new/spin", R"({"status": "1"})");
    Step();
    Fail("party/planning/get/step/data");
    RunFor(8);
    EXPECT_FALSE(machine->game->IsSpinningActive());
}

// The prices are fixed at 300 dollars, 1 energy and 1 diamond, and cases sit on both sides of the
// limit: 300 dollars send kind 2, while 299 send nothing. The free spin goes out with a balance of
// 0.
TEST_F(PlanningGamesTest, ASpinGoesOutAsItsButtonsKindOnlyWhenHerBalanceCoversItsPrice) {
    struct Case {
        const char* button;
        int balance;
        std::string sent;
    };
    const Ref machine = MakeFoodMachine();
    FashionMachineGame& board = *machine->game;
    const std::map<std::string, Ref<Button>> buttons{{"free", board.freeSpinButton},
                                                     {"dollars", board.dollarSpinButton},
                                                     {"energy", board.energySpinButton},
                                                     {"diamonds", board.diamondSpinButton}};
    for (const auto& [button, balance, sent] : {
             Case{"free", 0, "1"},
             Case{"dollars", 300, "2"},
             Case{"dollars", 299, ""},
             Case{"energy", 1, "3"},
             Case{"energy", 0, ""},
             Case{"diamonds", 1, "4"},
             Case{"diamonds", 0, ""},
         }) {
        // The three balances get the same number, so a case needs just one value whichever button
        // it presses.
        PlayerData.dollars = PlayerData.arenaEnergy = PlayerData.diamonds = balance;
        std::string kind;
        // The callback takes the place of the spin request and records the kind it is given. If
        // the price is not covered it is not called, and kind stays empty, which is what the empty
        // expectations mean.
        board.PayForSpin(buttons.at(button).Get(), {.dollars = 300, .energy = 1, .diamonds = 1},
                         {machine, [&kind](const std::string& posted) { kind = posted; }});
        Step();
        EXPECT_EQ(kind, sent) << "the " << button << " spin with " << balance;
    }
}

TEST_F(PlanningGamesTest, ANewGameIsPaidInTheCurrencyThatTheBoardShows) {
    struct Case {
        int currency;
        int price;
        int dollars;
        int diamonds;
        bool isSent;
    };
    // The diamond cases mirror the dollar ones: 3 diamonds exactly cover a price of 3, but 2 do
    // not, even with 5000 dollars at hand.
    for (const auto& [currency, price, dollars, diamonds, isSent] : {
             Case{1, 500, 1000, 0, true},   // dollars pay a dollar price, without diamonds
             Case{1, 500, 100, 900, false}, // and diamonds do not
             Case{3, 3, 0, 3, true},
             Case{3, 3, 5000, 2, false},
         }) {
        const Ref machine = MakeFoodMachine();
        // Overrides the price of 500 dollars that came with the prepared state, so this has to
        // follow the creation of the machine.
        machine->game->newPaidGamePrice = price;
        machine->game->newGamePriceCurrencyIndex = currency;
        PlayerData.dollars = dollars;
        PlayerData.diamonds = diamonds;
        // Emeralds are emptied so that they cannot pay in place of the currency under test.
        PlayerData.emeralds = 0;
        // Earlier cases have already added to the log, so only the difference belongs to this
        // press.
        const int before = Sent("party/planning/food/new/game");
        machine->OnPressNewGame();
        Step();
        EXPECT_EQ(Sent("party/planning/food/new/game") - before, isSent ? 1 : 0)
            << price << " of currency " << currency << " with " << dollars << " dollars and " << diamonds
            << " diamonds";
        machine->node->DestroyNow();
    }
    // Code 2 stands for emeralds. Together with the cases above, codes 1, 2 and 3 give dollars,
    // emeralds and diamonds.
    EXPECT_EQ(NewGamePrice(15, 2), (Price{Resource::Emeralds, 15}));
    EXPECT_EQ(NewGamePrice(3, 0), (Price{Resource::Diamonds, 3})) << "an unknown code is the board's diamonds";
}

TEST_F(PlanningGamesTest, TheSweepLightsTheActiveCandidateFirstThenTheOthersStillToFindInAnOrderThatRepeats) {
    SearchCandidates cakes = SearchGameRules::AllFound(10);
    // Starts from a board with nothing left to find and reopens the listed keys. Keys count from 1
    // and cells from 0, so 2, 5, 10 and 7 become cells 1, 4, 9 and 6.
    SearchGameRules::MarkAvailable(cakes, Json::Parse(R"(["2", "5", "10", "7"])"));
    // The cells after the first come in random order, so the seed is fixed here and set again
    // before the second call to compare the two orders.
    Random::Seed(7);
    const std::vector<int> order = SearchGameRules::SweepOrder(cakes, "10");
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front(), 9) << "key 10 is the tenth cell";
    std::vector<int> rest(order.begin() + 1, order.end());
    // Sorted because only the membership of the rest is promised, not its order.
    std::ranges::sort(rest);
    EXPECT_EQ(rest, (std::vector<int>{1, 4, 6}));
    Random::Seed(7);
    EXPECT_EQ(SearchGameRules::SweepOrder(cakes, "10"), order);

    // With a single candidate the order is that candidate alone; it must not be repeated among the
    // rest.
    SearchCandidates alone = SearchGameRules::AllFound(6);
    SearchGameRules::MarkAvailable(alone, Json::Parse(R"(["3"])"));
    EXPECT_EQ(SearchGameRules::SweepOrder(alone, "3"), (std::vector<int>{2}));

    using enum SearchGameRules::TryOutcome;
    // Status 1 is a miss, and 2 or the word found is a hit. Another status, an object without one,
    // or text that is not JSON gives None instead of being taken for a miss.
    for (const auto& [answer, outcome] : {std::pair{R"({"status": "1"})", NotFound},
                                          {R"({"status": "2"})", Found},
                                          {R"({"status": "found"})", Found},
                                          {R"({"status": "0"})", None},
                                          {R"({"message": "x"})", None},
                                          {"garbage", None}})
        EXPECT_EQ(SearchGameRules::ReadTryOutcome(Json::Parse(answer)), outcome) << answer;
}

TEST_F(PlanningGamesTest, TheChampagneMovesPriceIsReadWhole) {
    // 255 and 256 lie on either side of what one byte can hold, so a price cut to a byte would
    // show up as 0 for 256. An empty amount also reads as 0.
    for (const auto& [amount, price] : {std::pair{"300", 300}, {"255", 255}, {"256", 256}, {"0", 0}, {"", 0}}) {
        const Json data = Json::Parse(std::string(R"({"price_move": {"currency": "3", "amount": ")") + amount +
                                      R"("}, "path": "[1,2,3]", "position": "1"})");
        // The second argument says whether the step is completed. With false, the position is
        // taken from the data as it stands.
        const ChampagnePathData path = ChampagnePathData::Parse(data, false);
        EXPECT_EQ(path.price, price) << amount;
        EXPECT_EQ(path.paymentType, "credits");
        EXPECT_EQ(path.position, 1);
    }
    // The brackets are stripped and the empty piece between the two commas is dropped, so four
    // pieces give three entries.
    EXPECT_EQ(ChampagnePathData::SplitPath("[a,b,,c]"), (std::vector<std::string>{"a", "b", "c"}));
    // The completed flag outweighs the data: position 0 becomes 3, the length of the path, and the
    // payment is free although a price of 5 is sent.
    const ChampagnePathData done = ChampagnePathData::Parse(
        Json::Parse(R"({"price_move": {"currency": "2", "amount": "5"}, "path": "[1,2,3]", "position": "0"})"), true);
    EXPECT_EQ(done.position, 3) << "a completed path stands at its end";
    EXPECT_EQ(done.paymentType, "free");
}

TEST_F(PlanningGamesTest, TheChampagnesDataIsAskedForAgainOnlyWhenTheNextEmeraldStepsTimeRunsOut) {
    // The placeholder is filled with the remaining seconds of each case; the rest of the state
    // stays the same.
    constexpr const char* kDiamondStep = R"({"completed": "false", "data": {
        "promoMove": {"status": "0", "time_left": "{0}"}, "price_move": {"currency": "3", "amount": "2"},
        "path": "[1,2,3]", "position": "0"}})";
    // Only a countdown that was running can run out. Two seconds end within the five that pass
    // below and cause one request; 0 and -5 are over on arrival and must not cause any, or the
    // panel would ask again after every such reply.
    for (const auto& [timeLeft, asked] : {std::pair{"2", 1}, {"0", 0}, {"-5", 0}}) {
        const Ref panel =
            Templates::Create<PartyPlanningStepOrderChampagne>("Prefabs/PartyPlanning/Games/OrderChampagne", Root());
        Step(2);
        // Taken after the panel's opening request, so that one is not counted as a repeat.
        const int before = Sent("party/planning/get/step/data");
        Answer("party/planning/get/step/data", Replace(kDiamondStep, "{0}", timeLeft));
        RunFor(5);
        EXPECT_EQ(Sent("party/planning/get/step/data") - before, asked) << timeLeft;
        while (IsAsking("party/planning/get/step/data")) Answer("party/planning/get/step/data", "{}");
        // Removed before the next case, so that an old countdown cannot add requests to the new
        // count.
        panel->node->Destroy();
        Step();
    }
}

TEST_F(PlanningGamesTest, TheBoardsTypesCompleteAndItsRestartIsOfferedByTheRules) {
    // Builds squares from pairs of type and open state and leaves the other fields at their
    // defaults.
    const auto board = [](std::initializer_list<std::pair<const char*, bool>> squares) {
        std::vector<BoardElementData> data;
        for (const auto& [type, isOpen] : squares) data.push_back({.type = type, .isOpen = isOpen});
        return data;
    };
    const auto squares = board({{"emeralds", true},
                                {"emeralds", true},
                                {"dollarsPerLevel", true},
                                {"dollarsPerLevel", false},
                                {"specialItem", true}});
    // A type is complete when none of its squares is closed. One closed square is enough to keep
    // dollarsPerLevel out, although another of that type is open.
    EXPECT_EQ(PhotographerRules::CompletedTypes(squares), (std::set<std::string>{"emeralds", "specialItem"}));
    // A restart depends on the payment type, the number and the squares. 181 is accepted and 180
    // refused; free is refused even at 4000, and so is a board whose squares are all open.
    EXPECT_TRUE(PhotographerRules::IsResetEnabled("emeralds", 181, squares));
    EXPECT_FALSE(PhotographerRules::IsResetEnabled("free", 4000, squares));
    EXPECT_FALSE(PhotographerRules::IsResetEnabled("credits", 180, squares));
    EXPECT_FALSE(PhotographerRules::IsResetEnabled("credits", 4000, board({{"a", true}, {"b", true}})));
    // The index is the amount less one, held within 0 to 3 for four items: 3 gives 2, 9 is cut to
    // 3, and both 0 and an empty amount give 0.
    for (const auto& [amount, index] : {std::pair{"0", 0}, {"1", 0}, {"3", 2}, {"9", 3}, {"", 0}})
        EXPECT_EQ(PhotographerRules::SpecialItemIndex(amount, 4), index) << amount;
}

TEST_F(PlanningGamesTest, ABridesmaidTaskReadsItsLengthByNameAndTheLastCountOfEachBridesmaid) {
    PartyPlanningStepBridesmaids::BridesmaidTaskData glasses;
    glasses.Parse(Json::Parse(R"({"name": "glasses", "status": "1", "rewarded": "FALSE",
        "participants": [{"lady": {"name": "Ann"}, "count": "2"}, {"lady": {"name": "Ann"}, "count": "5"}],
        "data": {"progress": "3", "total": "10", "time_left": "600"}})"));
    // The length of 10800 seconds is not in the data; it follows from the name glasses. The time
    // left does come from the data.
    EXPECT_EQ(glasses.totalSeconds, 10800);
    EXPECT_EQ(glasses.secondsLeft, 600);
    EXPECT_EQ(glasses.progressCurrent, "3");
    ASSERT_TRUE(glasses.bridesmaidProgressData);
    EXPECT_EQ(glasses.bridesmaidProgressData->size(), 1u);
    // Two entries for Ann fold into one, and the later count replaces the earlier: 5, not 2 or
    // their sum of 7.
    EXPECT_EQ(glasses.bridesmaidProgressData->at("Ann"), 5);
    // The reward is open because the rewarded flag is false, in whatever letter case it is
    // written. Progress of 3 out of 10 does not prevent it.
    EXPECT_TRUE(glasses.isRewardAvailable());

    PartyPlanningStepBridesmaids::BridesmaidTaskData cake;
    cake.Parse(Json::Parse(R"({"name": "cake", "status": "2", "rewarded": "True"})"));
    // No length is known for this name and no time was sent, so both values stay at -1, which
    // callers must not take for real seconds.
    EXPECT_EQ(cake.totalSeconds, -1);
    EXPECT_EQ(cake.secondsLeft, -1);
    EXPECT_FALSE(cake.bridesmaidProgressData) << "no participants were read";
    EXPECT_FALSE(cake.isRewardAvailable());
}

// The countdown fills the bar by the task's length; a name with none leaves the length -1, which the division and the
// bar's clamping show full.
TEST_F(PlanningGamesTest, ATaskCountingDownFillsItsBarByItsLengthAndFullWithoutOne) {
    // Souvenirs last 1800 seconds, so 600 left fill 1 - 600/1800, or two thirds. With a length of
    // -1 the same sum gives 601, which the bar holds at 1.
    for (const auto& [name, fill] : {std::pair{"souvenirs", 2.0f / 3}, std::pair{"cake", 1.0f}}) {
        const Ref panel =
            Templates::Create<PartyPlanningStepBridesmaids>("Prefabs/PartyPlanning/Games/Bridesmaids", Root());
        Step(2);
        // Progress is sent as 1 of 3, which would fill one third. A bar at two thirds thus proves
        // that it follows the time and not the progress.
        Answer("party/planning/get/step/data",
               std::string(R"({"completed": "false", "data": {"bridesmaidsCount": "0", "maxBridesmaids": "4",
            "bridesmaids": [], "tasks": {"2": {"name": ")") +
                   name + R"(", "status": "1", "data": {"progress": "1", "total": "3", "time_left": "600"}}}}})");
        Step();
        // The view of a task carries the task's key as its node name.
        Node* view = panel->node->Find("2");
        ASSERT_TRUE(view) << name;
        EXPECT_NEAR(view->Find("imgProgress")->Get<Slider>()->Value(), fill, 0.01) << name;
        panel->node->Destroy();
        Step();
    }
}

TEST_F(PlanningGamesTest, ARemovalAnsweredWithAnythingTakesTheOverlayDown) {
    const Ref panel =
        Templates::Create<PartyPlanningStepBridesmaids>("Prefabs/PartyPlanning/Games/Bridesmaids", Root());
    Step(2);
    Answer("party/planning/get/step/data", R"({"completed": "true", "data": {"bridesmaidsCount": "1",
        "maxBridesmaids": "4", "bridesmaids": [{"lady_id": "2106", "name": "Aurélie", "level": "22", "online": "1"}],
        "tasks": {}}})");
    Step();
    Node* overlay = panel->node->Find("goLoading");
    // Unreadable text, an array and a refusal all have to end the wait. If one of them did not,
    // the overlay would go on covering the step.
    for (const char* answer : {"garbage", R"(["not", "an", "object"])", R"({"status": "0", "message": "No."})"}) {
        panel->OnPressInvitationView(panel->guestsData.at(0));
        panel->OnPressExpandMenuRemove();
        Step();
        // Makes sure the overlay was up while the request was open; otherwise the check after the
        // answer would prove nothing.
        ASSERT_TRUE(overlay->IsActive());
        Answer("party/planning/bridesmaids/kickout", answer);
        Step();
        // An answer that asks for the step again starts a second wait, which has to be answered
        // too before the overlay can be down.
        if (IsAsking("party/planning/get/step/data")) Answer("party/planning/get/step/data", "{}");
        Step();
        EXPECT_FALSE(overlay->IsActive()) << answer;
    }
    // One request from opening the panel and one after the refusal, which is the only one of the
    // three answers that is an object.
    EXPECT_EQ(Sent("party/planning/get/step/data"), 2) << "an object answer asks for the step again";
}

TEST_F(PlanningGamesTest, TheLastBridesmaidLetGoLeavesTheList) {
    const Ref panel =
        Templates::Create<PartyPlanningStepBridesmaids>("Prefabs/PartyPlanning/Games/Bridesmaids", Root());
    Step(2);
    Answer("party/planning/get/step/data", R"({"completed": "false", "data": {"bridesmaidsCount": "1",
        "maxBridesmaids": "4", "bridesmaids": [{"lady_id": "2108", "name": "Sophia", "level": "12", "online": "1"}],
        "tasks": {}}})");
    Step();
    ASSERT_EQ(panel->guestsData.size(), 1u);
    panel->OnPressInvitationView(panel->guestsData.at(0));
    panel->OnPressExpandMenuRemove();
    Step();
    // The accepted removal makes the panel ask for the step again; the list is checked after that
    // reply, which no longer holds her.
    Answer("party/planning/bridesmaids/kickout",
           R"({"status": "1", "message": "Sophia is no longer your bridesmaid."})");
    Step();
    Answer("party/planning/get/step/data", R"({"completed": "false", "data": {"bridesmaidsCount": "0",
        "maxBridesmaids": "4", "bridesmaids": [], "tasks": {}}})");
    Step();
    EXPECT_TRUE(panel->guestsData.empty());
    // With no bridesmaids left, their heading is hidden and the counter shows none of the four
    // places taken.
    EXPECT_FALSE(panel->node->Find("txtBridesmaids")->IsActive());
    EXPECT_EQ(panel->node->Find("txtItems")->Get<Label>()->Text(), "0/4");
}

TEST_F(PlanningGamesTest, ALadyIsTickedForAnInvitationByHerIdAndTheTickedAreSentOnce) {
    const Ref panel =
        Templates::Create<PartyPlanningStepBridesmaids>("Prefabs/PartyPlanning/Games/Bridesmaids", Root());
    Step(2);
    Answer("party/planning/get/step/data", R"({"completed": "false", "data": {"bridesmaidsCount": "1",
        "maxBridesmaids": "4", "bridesmaids": [{"lady_id": "2106", "name": "Sophia", "level": "22", "online": "0"}], "tasks": {}}})");
    Step();
    panel->OnPressInvite();
    RunFor(1);
    // Taken after the invite press and a second of running, when the search panel can be found
    // among the children.
    LadyNameSearchPanel& search = *panel->node->GetInChildren<LadyNameSearchPanel>();
    search.inputSearch->SetText("Soph");
    fingers.Tap(search.node->Find("btnSearch"));
    // Another Sophia, and the bridesmaid herself.
    Answer(LadyNameSearchPanel::kRoute, R"([{"id": "2108", "player_id": "1", "name": "Sophia", "level": "12"},
        {"id": "2106", "player_id": "2", "name": "Sophia", "level": "22"}])");
    Step(2);
    // Rows are collected once the answer has been shown, since they stand for its results.
    std::vector<LadyNameSearchView*> rows = search.node->GetAllInChildren<LadyNameSearchView>();
    // Finds a row by the lady's id and gives null if there is none, so the result is tested before
    // it is followed.
    const auto row = [&](std::string_view ladyId) {
        const auto found = std::ranges::find(rows, ladyId, [](auto* view) { return view->currentData.ladyId; });
        return found == rows.end() ? nullptr : *found;
    };
    ASSERT_TRUE(row("2108") && row("2106"));
    EXPECT_TRUE(row("2108")->toggle->IsActive()) << "a namesake of a bridesmaid can be invited";
    EXPECT_FALSE(row("2106")->toggle->IsActive()) << "a bridesmaid cannot be invited again";

    Button& send = *panel->node->Find("btnExpandSend")->Get<Button>();
    EXPECT_FALSE(send.IsInteractable());
    search.onPressResult(row("2108"));
    // Pressing the bridesmaid's row as well must not put her in the first place of the list sent
    // below.
    search.onPressResult(row("2106"));
    EXPECT_TRUE(send.IsInteractable());
    panel->OnPressExpandMenuSend();
    // A second press while the first request is still open; the count further down shows that it
    // sends nothing more.
    panel->OnPressExpandMenuSend();
    EXPECT_EQ(http.Waiting("party/planning/bridesmaids/send/invitations").Field("ladiesIds[0]="), "2108");
    Answer("party/planning/bridesmaids/send/invitations", R"({"status": "1", "message": "Sent."})");
    Step(2);
    EXPECT_EQ(Sent("party/planning/bridesmaids/send/invitations"), 1);
    // Success clears the ticked ladies and the search text and disables sending, so the same
    // invitation cannot go out again by a stray press.
    EXPECT_TRUE(panel->invitees.IsEmpty());
    EXPECT_FALSE(send.IsInteractable());
    EXPECT_EQ(search.inputSearch->Text(), "");
}

TEST_F(PlanningGamesTest, TheMaidOfHonoursQuestionShowsHerNameAsSheWroteIt) {
    Translation::LoadRequest("en");
    RunFor(0.2);
    // Supplies the sentence with its placeholder, so that the test knows exactly where the name is
    // put in.
    Answer("translations_en", R"json({"planning_maidofhonour_confirmation": "Is {0} your maid of honour?"})json");
    RunFor(0.2);
    const Ref panel = Templates::Create<PartyPlanningStepPickBridesmaidOfHonor>(
        "Prefabs/PartyPlanning/Steps/PickBridesmaidOfHonor", Root());
    Step(2);
    Answer("party/planning/get/step/data", R"({"completed": "false", "data": {"bridesmaids": [
        {"lady_id": "2106", "name": "<b>Ann</b>", "level": "22", "online": "0"}]}})");
    Step();
    panel->OnPressInvitationView(panel->maidsData.at(0));
    panel->OnPressExpandMenuPick();
    Step();
    // The question opens under the interface manager's node, not under the panel.
    const Ref question = GUIManager::instance->node->GetInChildren<ConfirmationPopupController>();
    ASSERT_TRUE(question);
    // The tags have to survive in the plain text. Were the name read as markup, they would vanish
    // and leave just Ann.
    EXPECT_EQ(question->questionText->PlainText(), "Is <b>Ann</b> your maid of honour?");
    // Drops the loaded texts, which are global, so that later tests do not see them.
    Translation::Reset();
}

TEST_F(PlanningGamesTest, TheTaskListShowsThreeTasksAndCountsTheOneUnderWayDown) {
    const Ref panel =
        Templates::Create<PartyPlanningStepBridesmaids>("Prefabs/PartyPlanning/Games/Bridesmaids", Root());
    // Set before the first step, so the panel already has this mode when it starts up.
    panel->IsSubTab = true;
    Step(2);
    // The maximum comes as the word false here, and the counter then shows the bare 2, where a
    // maximum of 4 gives a text such as 0/4.
    Answer("party/planning/get/step/data", R"({"completed": "false", "data": {"bridesmaidsCount": "2",
        "maxBridesmaids": "false", "bridesmaids": [], "tasks": {
        "1": {"name": "bouquet", "status": "2", "rewarded": "true"},
        "2": {"name": "souvenirs", "status": "1", "rewarded": "false", "data": {"progress": "1", "total": "3",
              "time_left": "600"}},
        "3": {"name": "glasses", "status": "0", "rewarded": "false"},
        "4": {"name": "shop", "status": "0", "rewarded": "false"}}}})");
    Step();
    EXPECT_EQ(panel->taskViews.size(), 3u) << "the fourth task is not the bride's";
    // Task 2 is the one with status 1, under way; the others are at 2 or 0.
    EXPECT_EQ(panel->currentTaskId, "2");
    EXPECT_EQ(panel->node->Find("txtItems")->Get<Label>()->Text(), "2");
    EXPECT_TRUE(panel->node->Find("goInviteButton")->IsActive());
    const BridesmaidTaskView& souvenirs = *panel->taskViews.at("2");
    EXPECT_NEAR(souvenirs.imgProgress->Value(), 2.0f / 3, 0.01f) << "600 of the souvenirs' 1800 seconds are left";
    // Half of the remaining 600 seconds pass without a new reply, so the bar has to move by
    // itself: 1 - 300/1800 is five sixths.
    RunFor(300);
    EXPECT_NEAR(souvenirs.imgProgress->Value(), 5.0f / 6, 0.01f);
    EXPECT_FALSE(panel->taskViews.at("1")->goRewardButton->IsActive()) << "its reward is taken";
    EXPECT_TRUE(souvenirs.goButton->IsActive());
}

} // namespace
} // namespace velmora
