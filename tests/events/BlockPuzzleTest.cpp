/*
 * Checks the puzzle's rules as plain functions on grids of colour names, then plays the whole
 * scene against answers given in place of a server. Grids are indexed by column first and by row
 * from the bottom, both in the rules and on the board. In the scene tests the fixture loads the
 * event, AnswerZone supplies the state to start from, and later answers confirm, refuse or garble
 * what a tap or a purchase asked for. The board changes at once on a tap, and the answer then
 * settles or replaces that guess.
 */
#include "base/Strings.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/ui/Label.h"
#include "events/puzzles/BlockPuzzleRules.h"
#include "events/puzzles/EventBlocks3Price.h"
#include "events/puzzles/levels_and_lives/EventLevelsAndLives.h"
#include "notices/preview/ItemsPreviewPopup.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

using namespace BlockPuzzleRules;

/// Columns from the bottom up, written as rows from the top down: "rb\ngg" is red over green, blue over green.
BlockColumns Grid(std::vector<std::string> rowsFromTop) {
    const std::map<char, std::string> names = {{'b', "blue"}, {'g', "green"}, {'r', "red"}, {'o', "orange"}};
    BlockColumns columns(rowsFromTop[0].size());
    // Walks the rows from the last to the first, so index 0 of each column is its lowest block.
    for (auto row = rowsFromTop.rbegin(); row != rowsFromTop.rend(); ++row)
        for (size_t x = 0; x < row->size(); ++x) columns[x].push_back(names.at((*row)[x]));
    return columns;
}

int Count(const BlockMarks& marks) {
    int count = 0;
    for (const auto& column : marks) count += static_cast<int>(std::ranges::count(column, true));
    return count;
}

TEST(BlockPuzzleRules, AGroupNeedsANeighbourOfItsColourOnAnySideAndGrowsEveryWay) {
    // 4 columns, 7 rows: the block in row 5 of column 0 has its only twin above it.
    const BlockColumns grid = Grid({"rbgo", "rgob", "bobg", "gbgo", "obgb", "bgob", "gobg"});
    EXPECT_TRUE(HasNeighbourOfItsColor(grid, 0, 5));
    EXPECT_EQ(Count(SameColorGroup(grid, 0, 5)), 2) << "it reaches up";
    EXPECT_FALSE(HasNeighbourOfItsColor(grid, 3, 6)) << "the top row looks left, right and down only";
    EXPECT_FALSE(HasNeighbourOfItsColor(grid, 2, 0));
    // The three reds at the bottom, the one in the middle and the two at the top hang together, so
    // the group climbs through a single block and turns both ways.
    EXPECT_EQ(Count(SameColorGroup(Grid({"rrg", "grg", "rrr"}), 0, 0)), 6) << "around corners, not diagonally";
}

TEST(BlockPuzzleRules, WeaponsReachTheirOwnShapes) {
    const BlockColumns grid = Grid({"rbgo", "rgob", "bobg", "gbgr"});
    const BlockMarks corner = WeaponTargets(grid, ResourceLevelAndLives::Bomb, 0, 0);
    // The bomb covers 3 by 3 blocks around its target, and at a corner just the 2 by 2 that lie
    // inside the grid.
    EXPECT_EQ(Count(corner), 4);
    EXPECT_TRUE(corner[0][0] && corner[0][1] && corner[1][0] && corner[1][1]);
    EXPECT_EQ(Count(WeaponTargets(grid, ResourceLevelAndLives::Bomb, 1, 1)), 9);
    // Two reds are stacked at the top left and the third is alone at the bottom right.
    EXPECT_EQ(Count(WeaponTargets(grid, ResourceLevelAndLives::ColorBomb, 0, 3)), 3) << "every red, joined or not";
    EXPECT_EQ(Count(WeaponTargets(grid, ResourceLevelAndLives::Hammer, 2, 2)), 1);
    EXPECT_EQ(WeaponName(ResourceLevelAndLives::ColorBomb), "color-bomb");
}

TEST(BlockPuzzleRules, SurvivorsFallInTheirOrderAndTheRemovedTakeTheTop) {
    // Red, blue, red, green from the bottom, without the blue.
    EXPECT_EQ(FallenRows({false, true, false, false}), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_EQ(FallenRows({true, true, false}), (std::vector<int>{1, 2, 0}));
}

TEST(BlockPuzzleRules, AZoneIsReadOnlyWhenEveryColumnIsAsLongAsTheFirst) {
    EXPECT_EQ(ReadColumns(Json::Parse(R"([["red","blue"],["green","red"]])")).size(), 2u);
    // A grid that is uneven, of the wrong type or empty comes back as no columns at all, not as
    // the part that could be read.
    for (const char* zone : {R"([["red","blue"],["green"]])", R"({"a": 1})", "null", "[]"})
        EXPECT_TRUE(ReadColumns(Json::Parse(zone)).empty()) << zone;
}

TEST(BlockPuzzlePrices, PackagesKeepTheirOrderAndTheirCurrency) {
    const PuzzlePrices prices = PuzzlePricesAnswer::Read(
        Json::Parse(R"({"tries": {"5": {"price": 40, "currency": 2}, "10": {"price": 70, "currency": 3}}})"),
        {{"tries", ResourceLevelAndLives::Tries}, {"lives", ResourceLevelAndLives::Lives}}, false);
    ASSERT_EQ(prices.at(ResourceLevelAndLives::Tries).size(), 2u);
    // The package of 10 comes second, although as text "10" sorts before "5".
    EXPECT_EQ(prices.at(ResourceLevelAndLives::Tries)[1].amount, 10);
    EXPECT_EQ(prices.at(ResourceLevelAndLives::Tries)[0].priceCurrency, Resource::Emeralds);
    // A kind without prices in the answer gets no entry, so callers have to check before they use
    // at.
    EXPECT_FALSE(prices.contains(ResourceLevelAndLives::Lives));
}

// Columns from the bottom up: red, red, blue beside green, blue, blue. A tap at 0, 0 therefore
// removes two reds, just what the first reward needs. The second reward is marked as owned by the
// text "True", not by a JSON boolean.
constexpr char kZone[] = R"({"activeZoneId": "0", "tries": 20, "bombCount": 1, "colorBombCount": 0, "hammerCount": 2,
    "zone": [["red", "red", "blue"], ["green", "blue", "blue"]],
    "rewards": [{"thumb": "a.png", "type": "clothes", "colors_needed": {"red": 2}},
                {"thumb": "b.png", "type": "clothes", "colors_needed": {"blue": 9}, "owned": "True"}],
    "progress": {"red": 0, "blue": 0}})";

class LevelsAndLivesTest : public ShellTest {
protected:
    LevelsAndLivesTest() {
        // The player and the event are set up before the scene loads, and the frames after it let
        // the scene send the zone request that the tests answer first.
        PlayerData.token = "token";
        StaticData.eventIdToType = {{"13", "levelsandlives"}};
        StaticData.currentEventId = "13";
        Scenes::Current().Load("EventLevelsAndLives");
        Step(3);
    }

    void AnswerZone(const std::string& body) {
        Answer("event/lal/get/active/zone", body);
        Step(2);
    }

    // Counts from the start of the test, answered requests included, so a test that looks for one
    // more has to note the number before.
    int Requests(std::string_view route) const {
        return static_cast<int>(std::ranges::count_if(
            http.sent, [route](const auto& exchange) { return Contains(exchange.request.url, route); }));
    }

    EventLevelsAndLives& Game() const { return *EventLevelsAndLives::instance; }
    BlockPuzzleBoard& Board() const { return *Game().board; }
    // Reads the blocks by their place in the grid, so after a fall it tells the colour that now
    // stands there.
    std::string ColorAt(int x, int y) const { return Board().grid->Blocks[x][y]->color; }
};

TEST_F(LevelsAndLivesTest, ATapShowsItsRemovalAtOnceAndTheAnswerRecoloursAndCountsTheRewards) {
    AnswerZone(kZone);
    EXPECT_EQ(Board().addedRewardRequirements.size(), 1u) << "an owned reward is never won again";
    Board().OnBlockClick(0, 0);
    EXPECT_TRUE(Board().grid->Blocks[0][1]->ToBeDestroyed) << "the removed blocks wait at the top";
    EXPECT_EQ(ColorAt(0, 0), "blue") << "the blue fell at once";
    // The first tap has not been answered yet, so this one must send nothing.
    Board().OnBlockClick(1, 1);
    Step();
    EXPECT_EQ(Requests("event/lal/click"), 1) << "one tap at a time";
    Answer("event/lal/click", R"({"status": "1", "progress": {"red": 2}, "tries_left": 19,
        "zoneMap": [["blue", "orange", "green"], ["green", "blue", "blue"]], "final_reward_claimed": "false",
        "completed": "1"})");
    Step(2);
    // The place held a removed red a moment ago. The answer gives it a new colour and clears its
    // mark, so it counts as a normal block again.
    EXPECT_EQ(ColorAt(0, 1), "orange");
    EXPECT_FALSE(Board().grid->Blocks[0][1]->ToBeDestroyed);
    EXPECT_TRUE(Board().addedRewardRequirements.empty());
    EXPECT_EQ(Board().triesLeft, 19);
    EXPECT_TRUE(IsShown("rewardPopup")) << "the won reward comes before the end of the level";
}

TEST_F(LevelsAndLivesTest, ATapAnswerWithoutTheGridLoadsTheZoneAgain) {
    AnswerZone(kZone);
    // In turn a refusal, JSON of the wrong type, and a grid whose shape does not match the board.
    for (const char* answer : {R"({"status": "0", "message": "No."})", "[]", R"({"zoneMap": [["red"]]})"}) {
        Board().OnBlockClick(0, 0);
        Step();
        Answer("event/lal/click", answer);
        Step();
        EXPECT_FALSE(Board().blockResponseWait) << answer;
        // There is a request to answer here because the board asked for the zone again. Each round
        // then starts from the same grid, with the falls of the last tap undone.
        AnswerZone(kZone);
        EXPECT_EQ(ColorAt(0, 0), "red") << answer << ": the grid is the server's again";
        EXPECT_FALSE(Board().grid->Blocks[0][0]->ToBeDestroyed) << answer;
    }
}

TEST_F(LevelsAndLivesTest, APackOfMovesSaysMoveOrMovesAndNoBuyDialogOpensBeforeThePrices) {
    AnswerZone(kZone);
    Game().OpenBuyPopup(ResourceLevelAndLives::Tries);
    EXPECT_FALSE(Game().buyPopup->popupController->node->IsActive()) << "no prices yet";
    Answer("event/lal/get/prices",
           R"({"tries": {"1": {"price": 5, "currency": 2}, "5": {"price": 20, "currency": 2}}})");
    Game().OpenBuyPopup(ResourceLevelAndLives::Tries);
    Step();
    const auto& bubbles = Game().buyPopup->bubbles->bubbles;
    // The texts are the tags themselves, one for a single move and one for several.
    for (const auto& [index, amount, unit] : {std::tuple{0, "+1", "event_lal_move"}, {1, "+5", "event_lal_moves"}}) {
        EXPECT_EQ(bubbles[index]->node->Find("amountText")->Get<Label>()->Text(), amount);
        EXPECT_EQ(bubbles[index]->node->Find("movesTextLabel")->Get<Label>()->Text(), unit);
    }
    // The answer has two packages, so the third bubble has nothing to offer and is hidden.
    EXPECT_FALSE(bubbles[2]->node->IsActive());
}

TEST_F(LevelsAndLivesTest, ARefusedLivesPurchaseKeepsHerLives) {
    AnswerZone(R"({"activeZoneId": "false", "lives": {"lives": 2, "initialLives": 5}, "zones": [],
        "counter": {"status": "1", "counter": 90000}})");
    // The counter of 90000 seconds is 25 hours, which must not wrap around at a day.
    EXPECT_EQ(Named<Label>("heartsTimer").Text().substr(0, 3), "25:") << "25 hours, not 1";
    Answer("event/lal/get/prices", R"({"lives": {"1": {"price": 6, "currency": 3}}})");
    // Enough for the price of 6, so the purchase is sent and it is the answer that refuses it.
    PlayerData.diamonds = 100;
    Game().OnClickOpenBuyExtraLives();
    Step();
    Game().buyPopup->bubbles->SelectBubble(Game().buyPopup->bubbles->bubbles[0]);
    Game().buyPopup->onBuy(ResourceLevelAndLives::Lives, {.price = 6, .amount = 1});
    Step();
    Answer("event/lal/buy/lives", R"({"status": "0", "message": "No."})");
    Step();
    // The lives may change only on a confirmed purchase; neither the request nor the refusal may
    // touch them.
    EXPECT_EQ(Game().livesLeft, 2);
    Game().OnStarClick(0);
    Step();
    EXPECT_EQ(Requests("event/lal/select/zone"), 1) << "she still has lives, so no buy dialog stands in the way";
}

TEST_F(LevelsAndLivesTest, AFinalRewardWonInAVisitBegunInAZoneIsClaimedWithoutItsPreview) {
    AnswerZone(kZone);
    Board().OnBlockClick(0, 0);
    Step();
    Answer("event/lal/click", R"({"status": "1", "progress": {"red": 2},
        "zoneMap": [["blue", "orange", "green"], ["green", "blue", "blue"]], "final_reward_claimed": "True",
        "completed": "1"})");
    Step(2);
    // Taken before the button is pressed, since the first zone request already counts.
    const int loads = Requests("event/lal/get/active/zone");
    Named<Button>("rewardPopup/btnOk").onClick();
    RunFor(1);
    EXPECT_TRUE(Game().isFinalRewardClaimed);
    EXPECT_EQ(Requests("event/lal/get/active/zone"), loads + 1);
    // This visit began with a zone answer, which carries no final reward to preview, so the claim
    // has to go through without one.
    EXPECT_FALSE(ItemsPreviewPopup::instance) << "the map's final reward was never read";
}

TEST_F(LevelsAndLivesTest, AZoneMarkerShowsItsStatesPictureAsItIsAndOnlyAnOpenOneIsTapped) {
    // The value of "active" picks the state: 0 is closed, 1 is open and 2 is done. The marker's
    // node is named after its number.
    AnswerZone(R"({"activeZoneId": "false", "lives": {"lives": 5, "initialLives": 5}, "counter": {"status": "0"},
        "zones": [{"top": 20, "left": 90, "number": "1", "active": 2}, {"top": 70, "left": 60, "number": "2",
        "active": 1}, {"top": 20, "left": 30, "number": "3", "active": 0}]})");
    for (const auto& [name, picture, tappable] :
         {std::tuple{"1", "done", false}, {"2", "open", true}, {"3", "closed", false}}) {
        Node* marker = Root()->Find(std::string("markerContainer/") + name);
        ASSERT_TRUE(marker) << name;
        for (const char* each : {"closed", "open", "done"})
            EXPECT_EQ(marker->Find(each)->IsActive(), std::string_view(each) == picture) << name << " " << each;
        // Every marker has a button, so a closed or finished one is told apart by whether it
        // reacts, not by whether the button exists.
        EXPECT_EQ(marker->Find("button")->Get<Button>()->IsInteractable(), tappable) << name;
        // A finished zone reads as done, not as a faded one with the path showing through it.
        for (const Graphic* graphic : marker->GetAllInChildren<Graphic>())
            EXPECT_EQ(graphic->StateTint(), Color::White()) << name << ": " << graphic->node->name;
    }
}

TEST_F(LevelsAndLivesTest, AnUnreadableFirstZoneSendsHerHome) {
    AnswerZone("garbage");
    // The loading screen must be gone even though no zone could be read, or it would cover the
    // message.
    EXPECT_TRUE(Root()->GetAllInChildren<SceneLoadingScreen>().empty());
    bool says = false;
    // The dialog may hold several labels, so it is enough that one of them has the text.
    for (const Label* label : gui.dialogContainer->GetAllInChildren<Label>())
        says = says || Contains(label->Text(), "event_currently_inactive");
    EXPECT_TRUE(says);
}

} // namespace
} // namespace velmora
