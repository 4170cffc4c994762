/*
 * Drives a board of numbered cells and a row of five reels through filling, spinning, matching and
 * resetting. The still tests feed JSON lists to a board built under KitTest, where "0" stands for
 * a collected cell. The tests with turning reels run under ShellTest and depend on order: values
 * are handed over first, StartSpin sets the reels turning, and StopSpin allows them to settle on
 * those values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "events/prize_games/fashion_machine/board/FashionMachineGame.h"
#include "support/shell/ShellTest.h"
#include "support/ui_kit/KitTest.h"

namespace velmora {
namespace {

class FashionMachineBoard : public KitTest {
protected:
    // The flag is set before the first Step, so the first stepped frame already runs as the right
    // kind of machine.
    Ref<FashionMachineGame> MakeBoard(bool isPartyPlanningMachine = false) {
        const Ref board = Create<FashionMachineGame>(R"(<Use template="Prefabs/FashionMachine/Board"/>)");
        board->isPartyPlanningMachine = isPartyPlanningMachine;
        Step();
        return board;
    }

    // Cells run row by row, five to a row, and the tens follow the column: index 7 is column 2,
    // row 1, so it gets 10 * 2 + 1 + 1 = 22. The collected index gets "0" instead, and the default
    // of -1 matches no index.
    static Json Grid(int collected = -1) {
        Json::List values;
        for (int i = 0; i < cellCount; ++i)
            values.emplace_back(i == collected ? "0" : std::to_string(10 * (i % 5) + i / 5 + 1));
        return values;
    }

    static const Label& NumberOf(const BoardGameElement& cell) { return *cell.node->Find("text")->Get<Label>(); }
};

TEST_F(FashionMachineBoard, ABoardIsFilledOnceAGameAndAFirstSpinShowsAtOnce) {
    const Ref board = MakeBoard();
    board->UpdateBoardGameElements(Grid(7));
    // A second list must change nothing while a game is on the board: cell 0 keeps its 1 and does
    // not become 99.
    board->UpdateBoardGameElements(Json::Parse(R"(["99"])"));
    EXPECT_EQ(board->boardGameElements[0]->value, 1);
    EXPECT_EQ(board->boardGameElements[7]->value, 0);
    EXPECT_FALSE(board->boardGameElements[7]->button->IsInteractable());

    board->UpdateSpinGameElements(Json::Parse(R"(["1", "-1", "0", "0", "-2"])"));
    EXPECT_EQ(board->spinCurrentValues, (std::vector<int>{1, -1, 0, 0, -2}));
    board->UpdateSpinGameElements(Json::Parse(R"(["3", "0", "0", "0", "0"])"));
    EXPECT_EQ(board->spinGameElements[0]->selectedNumber, 3) << "later values wait for the reel's stop";
}

TEST_F(FashionMachineBoard, AMatchedNumberTakesTheMarkedColour) {
    const Ref board = MakeBoard();
    board->UpdateBoardGameElements(Grid());
    // The first reel shows 2, which the grid holds at index 5 (column 0, row 1). Cell 0 holds 1
    // and must keep its default colour.
    board->UpdateSpinGameElements(Json::Parse(R"(["2", "0", "0", "0", "0"])"));
    board->CheckForMatchingNumbers();
    EXPECT_EQ(NumberOf(*board->boardGameElements[5]).GetColor(), board->boardGameElements[5]->markedTextColor);
    EXPECT_EQ(NumberOf(*board->boardGameElements[0]).GetColor(), board->boardGameElements[0]->defaultTextColor);
}

TEST_F(FashionMachineBoard, ThePartyPlanningsResetEmptiesTheBoardAndKeepsItsButtons) {
    const Ref board = MakeBoard(true);
    board->UpdateBoardGameElements(Grid());
    board->IsNewGameFree(true);
    board->IsNewGameButtonActive(true);
    ASSERT_TRUE(board->newFreeGameButton->IsActive());

    // With the party planning flag the reset leaves the free game button up and the initial load
    // counted as done; without it the new game buttons are hidden.
    board->ResetGame();
    EXPECT_TRUE(board->newFreeGameButton->IsActive());
    EXPECT_TRUE(board->isInitialLoadOfGameDone);
    for (const Ref<BoardGameElement>& cell : board->boardGameElements) {
        EXPECT_EQ(cell->value, 0);
        EXPECT_EQ(NumberOf(*cell).Text(), "");
        EXPECT_TRUE(cell->stopMidFlipChanges);
    }
}

TEST_F(FashionMachineBoard, TheScenesResetHidesTheNewGameButtonsAndWaitsForANewBoard) {
    const Ref board = MakeBoard();
    board->UpdateBoardGameElements(Grid(3));
    board->IsNewGameButtonActive(true);
    board->ResetGame();
    EXPECT_FALSE(board->newFreeGameButton->IsActive());
    EXPECT_FALSE(board->newPaidGameButton->IsActive());
    // The reset makes the board take a list again. Cell 3 was collected in the first grid, so its
    // 31 and its live button show that the old game left nothing on it.
    board->UpdateBoardGameElements(Grid());
    EXPECT_EQ(board->boardGameElements[3]->value, 31);
    EXPECT_TRUE(board->boardGameElements[3]->button->IsInteractable());
}

/// With the shell, which the turning reels ask for their frame rate and their sound.
class TurningReels : public ShellTest {
protected:
    Ref<FashionMachineGame> board = Templates::Create<FashionMachineGame>("Prefabs/FashionMachine/Board", Root());

    /// The least distance between two parts of any one reel.
    float ClosestParts() const {
        float closest = 1e9f;
        for (const auto& reel : board->spinGameElements) {
            std::vector<float> heights;
            for (const SpinPart* part : reel->node->GetAllInChildren<SpinPart>(Search::All))
                heights.push_back(part->node->LocalPosition().y);
            // Sorting puts neighbouring parts side by side, so the smallest gap shows up between
            // adjacent heights; two parts on one place would give 0.
            std::ranges::sort(heights);
            for (size_t i = 1; i < heights.size(); ++i) closest = std::min(closest, heights[i] - heights[i - 1]);
        }
        return closest;
    }

    bool AnyReelTurns() const {
        return std::ranges::any_of(board->spinGameElements, [](const auto& reel) { return reel->IsSpinning(); });
    }
};

TEST_F(TurningReels, ReelsStopOnTheirValuesOnlyOnceTheyMay) {
    Step();
    board->UpdateSpinGameElements(Json::Parse(R"(["1", "2", "3", "4", "5"])"));
    // The first list shows at once, so this second one is what the reels have to turn to and stop
    // on.
    board->UpdateSpinGameElements(Json::Parse(R"(["7", "-1", "0", "33", "-2"])"));
    board->StartSpin();
    RunFor(5);
    EXPECT_TRUE(AnyReelTurns()) << "without leave to stop they never do";
    EXPECT_TRUE(board->IsSpinningActive());

    board->StartSpin();
    board->StopSpin();
    RunFor(5);
    EXPECT_FALSE(AnyReelTurns());
    EXPECT_FALSE(board->IsSpinningActive());
    // The values -1, 0 and -2 rest without a number, so their text is empty.
    const std::vector<std::string> shown = {"7", "", "", "33", ""};
    for (size_t c = 0; c < shown.size(); ++c) {
        const SpinPart& resting = board->spinGameElements[c]->RestingPart();
        EXPECT_EQ(resting.numberText->Text(), shown[c]) << c;
    }
    EXPECT_TRUE(board->spinGameElements[1]->RestingPart().image->IsActive()) << "the mini joker's picture";
}

// Frames of uneven length, as a busy phone gives them, never bring two parts of a reel onto one place, even frames
// so long that several parts wrap in one of them.
TEST_F(TurningReels, PartsOfAReelStayApartOverSpinsAtAnUnevenFrameRate) {
    Step();
    board->UpdateSpinGameElements(Json::Parse(R"(["1", "2", "3", "4", "5"])"));
    std::mt19937 chance(7);
    std::uniform_real_distribution<double> frameLength(1.0 / 60, 1.0 / 4);
    float closest = 1e9f;
    for (int spin = 0; spin < 12; ++spin) {
        board->StartSpin();
        board->StopSpin();
        // The limit keeps a reel that never stops from hanging the test. Even at the shortest
        // frame length, 400 frames cover more than 6 seconds (400 / 60).
        for (int frame = 0; frame < 400 && AnyReelTurns(); ++frame) {
            Step(1, frameLength(chance));
            closest = std::min(closest, ClosestParts());
        }
        ASSERT_FALSE(AnyReelTurns()) << spin;
    }
    EXPECT_GT(closest, board->spinGameElements[0]->spaceBetweenObjects / 2);
}

} // namespace
} // namespace velmora
