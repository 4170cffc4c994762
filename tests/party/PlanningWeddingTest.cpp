/*
 * Checks the static readers and rules behind the wedding and party planning steps: drink boosters,
 * guest lists, save answers, the ring board, the glasses puzzle and its prices. Each test hands
 * over a JSON answer or plain values and compares what comes back, with no state carried between
 * tests. Most readers meet odd input with an empty or default result; the guest list is the
 * exception and throws on a bad row.
 */
#include "party/planning/records/InvitationData.h"
#include "party/planning/steps/PartyPlanningStepOrderDrinks.h"
#include "party/planning/steps/PartyPlanningStepPickPhotoTheme.h"
#include "party/planning/steps/PartyPlanningStepRing.h"
#include "party/planning/steps/PartyPlanningStepSendInvitations.h"
#include "party/planning/steps/PartyPlanningStepWriteToast.h"
#include "party/planning/steps/PartyPlanningStoreLinkStep.h"
#include "party/planning/steps/PartyPlanningTextStep.h"
#include "party/planning/tasks/PartyPlanningStepWeddingTaskGlasses.h"
#include "party/planning/tasks/PartyPlanningStepWeddingTaskStore.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using PlanningWeddingTest = CoreTest;
using Glasses = PartyPlanningStepWeddingTaskGlasses;
using Ring = PartyPlanningStepRing;
using Outcome = PartyPlanningTextStep::SaveOutcome;

TEST_F(PlanningWeddingTest, BoosterPacksComeInTheAnswersOrderAndTimesReadACommaAsAPoint) {
    // "10" comes before "1" in the answer and must stay there; sorting by text or by number would
    // swap them. Amounts and prices are kept as text.
    const auto packs = PartyPlanningStepOrderDrinks::ParsePacks(Json::Parse(R"({"10": "300", "1": "40"})"));
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].amount, "10");
    EXPECT_EQ(packs[1].price, "40");
    for (const char* none : {R"({})", R"("x")", R"([])"})
        EXPECT_TRUE(PartyPlanningStepOrderDrinks::ParsePacks(Json::Parse(none)).empty()) << none;
    // The value is built as JSON text directly, because a bare 12,5 would not parse as a JSON
    // number.
    EXPECT_FLOAT_EQ(PartyPlanningStepOrderDrinks::ParseSeconds(Json("12,5")), 12.5f);
    EXPECT_FLOAT_EQ(PartyPlanningStepOrderDrinks::ParseSeconds(Json("7.25")), 7.25f);
}

TEST_F(PlanningWeddingTest, TheGuestCounterShowsTheMostOnlyWhenThereIsOne) {
    // A maximum of 0 stands for no limit, so no "/0" is shown.
    EXPECT_EQ(PartyPlanningStepSendInvitations::GuestCounter(7, 0), "7");
    EXPECT_EQ(PartyPlanningStepSendInvitations::GuestCounter(6, 20), "6/20");
}

TEST_F(PlanningWeddingTest, AGuestRowNeedsAllFourOfItsFieldsOrTheListIsRefused) {
    const auto ladies = InvitationData::ParseList(Json::Parse(
        R"([{"lady_id": "7", "name": "Ann &amp; Co", "level": "12", "online": "1"},
            {"lady_id": "8", "name": "Mia", "level": "3", "online": "0"}])"));
    ASSERT_EQ(ladies.size(), 2u);
    // Names arrive with HTML entities and are decoded while the list is read.
    EXPECT_EQ(ladies[0].name, "Ann & Co");
    EXPECT_TRUE(ladies[0].isOnline);
    EXPECT_FALSE(ladies[1].isOnline);
    for (const char* row :
         {R"({"name": "Ann", "level": "12", "online": "1"})", R"({"lady_id": "7", "level": "12", "online": "1"})",
          R"({"lady_id": "7", "name": "Ann", "online": "1"})", R"({"lady_id": "7", "name": "Ann", "level": "12"})",
          R"("Ann")"}) {
        // A valid row goes first, so the exception shows that one bad row refuses the whole list
        // and that the good rows are not returned without it.
        const std::string rows =
            std::string(R"([{"lady_id": "8", "name": "Mia", "level": "3", "online": "0"}, )") + row + "]";
        EXPECT_THROW(InvitationData::ParseList(Json::Parse(rows)), JsonError) << row;
    }
    // A plain false is an empty list, not a malformed one.
    EXPECT_TRUE(InvitationData::ParseList(Json::Parse("false")).empty());
}

TEST_F(PlanningWeddingTest, SaveAnswersOfTheThemeAndTheToastsLeadOnAsEachOwns) {
    // The same status can lead to different outcomes: "1" completes the toast but only shows its
    // message for the theme, and "5" is silent for the theme but told for the toast. An answer
    // without a status is told and completes neither.
    struct Case {
        const char* answer;
        Outcome theme;
        Outcome toast;
    } cases[] = {
        {R"({"status": "0", "message": "m"})", Outcome::Tell, Outcome::Tell},
        {R"({"status": "1", "message": "m"})", Outcome::Tell, Outcome::TellAndComplete},
        {R"({"status": "2", "message": "m"})", Outcome::TellAndComplete, Outcome::TellAndComplete},
        {R"({"status": "5", "message": "m"})", Outcome::Silent, Outcome::Tell},
        {R"({"message": "m"})", Outcome::Tell, Outcome::Tell},
    };
    for (const Case& each : cases) {
        const Json answer = Json::Parse(each.answer);
        EXPECT_EQ(PartyPlanningStepPickPhotoTheme::ReadSaveAnswer(answer), each.theme) << each.answer;
        EXPECT_EQ(PartyPlanningStepWriteToast::ReadSaveAnswer(answer), each.toast) << each.answer;
    }
    // The lower bound itself is allowed: 10 passes and 9 does not. In the last check 121 is one
    // past the upper bound.
    EXPECT_TRUE(PartyPlanningTextStep::IsValidLength(10, 10, 500));
    EXPECT_FALSE(PartyPlanningTextStep::IsValidLength(9, 10, 500));
    EXPECT_FALSE(PartyPlanningTextStep::IsValidLength(121, 3, 120));
}

TEST_F(PlanningWeddingTest, TheRingBoardIsSquareAndReadsTheMapAsFarAsItGoes) {
    // The side is the smallest whole number whose square holds all the cells: 9 fits 3 by 3, while
    // 10 needs 4 by 4.
    EXPECT_EQ(Ring::BoardSide(9), 3);
    EXPECT_EQ(Ring::BoardSide(10), 4);
    // Seven rows for ten cells. The empty row still takes up index 3, so the rows after it keep
    // their positions, and the cells from 7 on stay closed.
    const Json map =
        Json::Parse(R"([["2", "1"], ["4", "0"], ["special", "0"], [], ["1", "1"], ["3", "0"], ["4", "1"]])");
    const auto board = Ring::ReadRewardMap(map, 10);
    ASSERT_EQ(board.size(), 10u);
    EXPECT_TRUE(board[0].isOpen);
    EXPECT_EQ(board[2].rewardType, "special");
    EXPECT_EQ(board[3].rewardType, "");
    for (size_t index = 7; index < 10; ++index) EXPECT_FALSE(board[index].isOpen) << index;
    // The cell count sets the size of the board, even when the map has more rows.
    EXPECT_TRUE(Ring::ReadRewardMap(map, 0).empty());
}

TEST_F(PlanningWeddingTest, APiecesMapWithoutARowLengthIsTheSolvedBoardOfFive) {
    // The fourth map has a first row of two and an empty second one, and still falls back to five
    // per row. The last one shows that an empty list sent as text is treated in the same way.
    for (const char* answer : {R"({})", R"({"piecesMap": []})", R"({"piecesMap": [[], []]})",
                               R"({"piecesMap": [["1", "2"], []]})", R"({"piecesMap": "[]"})"}) {
        const Glasses::Arrangement read = Glasses::ReadPiecesMap(Json::Parse(answer));
        EXPECT_EQ(read.blocksPerRow, 5) << answer;
        ASSERT_EQ(read.puzzleData.size(), 25u) << answer;
        EXPECT_EQ(read.puzzleData.front(), "1");
        EXPECT_EQ(read.puzzleData.back(), "0");
    }
    // The map may also come as JSON inside a string. Its two rows of two are joined row by row
    // into one flat list of four.
    const Glasses::Arrangement text =
        Glasses::ReadPiecesMap(Json::Parse(R"({"piecesMap": "[[\"1\",\"0\"],[\"3\",\"2\"]]"})"));
    EXPECT_EQ(text.blocksPerRow, 2);
    EXPECT_EQ(text.puzzleData, (std::vector<std::string>{"1", "0", "3", "2"}));
}

TEST_F(PlanningWeddingTest, ThePictureIsCutFromItsBottomLeftWithTheFirstPieceAtTheTop) {
    // The pieces are cut from a square with the shorter side, 800, so each is 160 by 160. The
    // rectangles are fractions of the whole picture: 160 / 1000 = 0.16 wide and 160 / 800 = 0.2
    // high. The y axis runs upwards, so the top row starts at 1 - 0.2 = 0.8 and piece 25 lies at
    // 0.
    const auto cut = Glasses::CutPicture({1000, 800}, 5);
    const Rect first = cut.at("1");
    EXPECT_FLOAT_EQ(first.min.x, 0);
    EXPECT_FLOAT_EQ(first.min.y, 0.8f);
    EXPECT_FLOAT_EQ(first.Width(), 0.16f);
    EXPECT_FLOAT_EQ(first.Height(), 0.2f);
    EXPECT_FLOAT_EQ(cut.at("25").min.y, 0);
    // Zero pieces per row still gives one entry, with no division by zero.
    EXPECT_TRUE(Glasses::CutPicture({1000, 800}, 0).size() == 1);
}

TEST_F(PlanningWeddingTest, OnlyADiamondPriceAsksBeforeAPaidMove) {
    // The currency may come as a code or as a name, in singular or plural and with a capital.
    for (const char* asks : {"3", "diamond", "Diamonds"}) EXPECT_TRUE(Glasses::AsksDiamondsConfirmation(asks)) << asks;
    for (const char* pays : {"1", "2", "emeralds", "dollars"})
        EXPECT_FALSE(Glasses::AsksDiamondsConfirmation(pays)) << pays;
    // ReadPrice writes into the caller's variables. A bare number sets only the price, so the
    // currency must hold a usable value beforehand; an object replaces both.
    std::string currency = "3";
    int price = 0;
    Glasses::ReadPrice(Json("15"), currency, price);
    EXPECT_EQ(price, 15);
    EXPECT_EQ(currency, "3");
    Glasses::ReadPrice(Json::Parse(R"({"currency": "1", "price": "300"})"), currency, price);
    EXPECT_EQ(currency, "1");
    EXPECT_EQ(price, 300);
    // An unreadable price becomes 0; the earlier 300 does not stay behind.
    Glasses::ReadPrice(Json("soon"), currency, price);
    EXPECT_EQ(price, 0);
}

TEST_F(PlanningWeddingTest, StoreLinksAndTheBridesmaidsStoreReadTheirAnswersAsTheyCome) {
    // The last two texts are the names of the keys that Progress looks up in the answer.
    PartyPlanningStoreLinkStep::Texts texts{"", "", "", "", "clothesBought", "goal"};
    EXPECT_EQ(PartyPlanningStoreLinkStep::Progress(Json::Parse(R"({"clothesBought": "2", "goal": "5"})"), texts),
              "2/5");
    // The flag arrives as text, as a word or as a digit.
    EXPECT_TRUE(PartyPlanningStepWeddingTaskStore::ReadShopOpened(Json("TRUE")));
    EXPECT_TRUE(PartyPlanningStepWeddingTaskStore::ReadShopOpened(Json("1")));
    EXPECT_FALSE(PartyPlanningStepWeddingTaskStore::ReadShopOpened(Json("0")));
}

} // namespace
} // namespace velmora
