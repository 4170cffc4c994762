/*
 * Plays the dice event's scene on its main board and in its caves, with the server's answers
 * written by hand. Fill delivers the stage data that lays out the tiles and places the pawn, and
 * Throw asks for a roll and answers it, after which RunFor gives the walk time to finish. The
 * server counts tiles from 1 and the scene from 0, with -1 for a pawn that has not yet stepped on
 * the board. The tests look at where the pawn stops, which popup a refusal opens and what a throw
 * costs.
 */
#include "base/Strings.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/views/DynamicTexture.h"
#include "engine/ui/Label.h"
#include "events/board_games/dice/EventDice.h"
#include "events/board_games/dice/EventDiceBuyExtraPopup.h"
#include "events/board_games/dice/EventDiceCaveInfoPopup.h"
#include "events/board_games/dice/EventDiceCaveInfoView.h"
#include "events/board_games/dice/EventDiceCavePathController.h"
#include "events/board_games/dice/EventDiceMainPathController.h"
#include "events/board_games/dice/EventDiceRoller.h"
#include "platform/pictures/PictureCodec.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

using Walk = std::tuple<int, int, int, int>;

/// A board of `tiles` plain tiles, or of tiles of these types.
std::string TilesMap(int tiles, const std::map<int, int>& types = {}) {
    std::string map;
    for (int key = 1; key <= tiles; ++key) {
        const auto type = types.find(key);
        // Keys start at 1, as the server counts them, and a tile missing from `types` gets type 1.
        // The comma goes before each entry but the first, which keeps the JSON valid for any
        // length.
        map += fmt::format(R"({}"{}": {{"type": {}, "closed": false, "completed": false, "opened": false}})",
                           key > 1 ? "," : "", key, type == types.end() ? 1 : type->second);
    }
    return "{" + map + "}";
}

std::string StageData(int tiles, int progress, bool inCave = false, const std::string& extra = {}) {
    // `extra` lands right before the closing brace, so text given there has to start with a comma.
    // The main board is sent as stage 1 and a cave as stage 2.
    return fmt::format(R"({{"status": "1", "tilesMap": {}, "stageIsCave": {}, "stage": {}, "progress": {},
        "squaresToNextCave": 4, "freeThrowsLeft": 3, "luckyThrowPrice": {{"currency": 3, "amount": 10}},
        "luckyDicesLeft": 0, "hasNft": true, "nftAvailableCounter": 3,
        "finalRewards": [{{"thumb": "", "type": "clothes", "fashion_points": "30"}}], "cavesData": {{}},
        "ladyProgressData": {{"stages": {{}}}}{}}})",
                       TilesMap(tiles), inCave ? "true" : "false", inCave ? 2 : 1, progress, extra);
}

class EventDiceTest : public ShellTest {
protected:
    EventDiceTest() {
        PlayerData.token = "token";
        PlayerData.diamonds = 5;
        StaticData.eventIdToType = {{"11", "dice2"}};
        StaticData.currentEventId = "11";
        Scenes::Current().Load("EventDice");
        Step(3);
        // Each picture the scene requests gets a one-pixel PNG. The dot after "tile-cave" ends
        // that name, which keeps it apart from "tile-cave-completed".
        for (const char* art : {"tile-default", "tile-completed", "tile-obstacle", "tile-cave.", "tile-cave-completed",
                                "tile-chest", "tile-money", "board-background", "cave-background"})
            Answer(art, EncodePng(Bitmap(1, 1)));
        Step();
    }

    EventDice& Dice() const { return *EventDice::instance; }
    EventDiceMainPathController& Main() const { return *Dice().mainPathController; }
    EventDiceCavePathController& Cave() const { return *Dice().cavePathController; }

    /// Answers the stage data that the scene asked for, or else asks again, as entering or leaving a cave does.
    void Fill(const std::string& data) {
        if (!IsAsking("event/dice2/get/data")) {
            Dice().GetStageData();
            Step();
        }
        Answer("event/dice2/get/data", data);
        Step(2);
    }

    void Throw(const std::string& answer, bool isLucky = false) {
        Dice().RollDiceRequest(isLucky ? 3 : 1, isLucky);
        // The request must go out before it can be answered. The single frame after the answer
        // starts the walk without finishing it, so a test can still step in.
        Step();
        Answer("event/dice2/roll/dice", answer);
        Step();
    }

    int Sent(std::string_view route) const {
        // Counts answered and waiting requests alike, unlike IsAsking, which skips the completed
        // ones.
        return static_cast<int>(std::ranges::count_if(
            http.sent, [route](const auto& exchange) { return Contains(exchange.request.url, route); }));
    }

    bool IsAsking(std::string_view route) const {
        return std::ranges::any_of(http.sent, [route](const auto& exchange) {
            return !exchange.isCompleted && Contains(exchange.request.url, route);
        });
    }

    bool Says(std::string_view text) const {
        for (const Label* label : gui.dialogContainer->GetAllInChildren<Label>())
            if (Contains(label->Text(), text)) return true;
        return false;
    }
};

TEST_F(EventDiceTest, NoWalkScrollOrBlinkReachesForATileBeyondTheBoard) {
    // Progress, roll and blocker as the server names them, on a board of five tiles; where she stands, from 0.
    for (const auto& [progress, roll, blocker, expected] :
         {Walk{4, 6, 0, 4}, Walk{99, 2, 99, 4}, Walk{-3, 2, -1, 1}, Walk{0, 0, 6, -1}, Walk{2, 2, 5, 3}}) {
        // Progress 4 is index 3, and 3 + 6 stops at the last index, 4. Progress 99 is held at 4
        // from the start, and -3 becomes -1, from where a roll of 2 leads to 1. With progress and
        // roll both 0 she stays at -1, off the board.
        EXPECT_EQ(EventDiceWalk::WalkTarget(EventDiceWalk::PawnIndex(progress, 5), roll, 5), expected)
            << progress << " " << roll;
        // Blockers are numbered from 1, so 5 is the last tile and has a position, while 0, -1, 6
        // and 99 have none.
        EXPECT_EQ(EventDiceWalk::BlockerPosition(blocker, 5).has_value(), blocker >= 1 && blocker <= 5) << blocker;
    }

    Fill(StageData(5, 4));
    Throw(R"({"status": "1", "roll": 6, "movePawn": true, "freeThrowsLeft": 2, "luckyDicesLeft": 0})");
    RunFor(3);
    EXPECT_EQ(Main().currentPlayerIndex, 4);
    EXPECT_FALSE(Main().IsWalking());
    // The blocker 9 lies beyond the five tiles, so there is nothing to scroll to or blink. The
    // refusal still carries the count of free throws, and that must reach the label.
    Throw(R"({"status": "0", "code": "cannot_move_on_obstacle", "roll": 2, "movePawn": false,
        "blockerTileIndex": 9, "freeThrowsLeft": 1, "luckyDicesLeft": 0})");
    RunFor(1);
    EXPECT_EQ(Dice().txtFreeThrowsAmount->Text(), "1") << "a blocked throw is still counted";

    Fill(StageData(4, 0, true));
    Throw(R"({"status": "1", "roll": 9, "movePawn": true, "rewards": [], "freeThrowsLeft": 0, "luckyDicesLeft": 0})");
    RunFor(3);
    // From -1 a roll of 9 would lead to index 8, and the walk ends on index 3, the last of the
    // four tiles.
    EXPECT_EQ(Cave().currentPlayerIndex, 3);
    EXPECT_FALSE(Cave().isMoving) << "the die takes throws again";
}

// A long board is laid over several background pictures, each reaching into the next so that no line shows between.
TEST_F(EventDiceTest, TheBackgroundsOfALongBoardLeaveNoGapBetweenThem) {
    Fill(StageData(40, 0, true));
    const EventDicePathGenerator& path = *Cave().node->GetInChildren<EventDicePathGenerator>(Search::All);
    // With a single background the loop at the end would compare nothing, so the board must be
    // long enough for two.
    ASSERT_GE(path.backgroundsCount, 2);
    std::vector<Rect> backgrounds;
    for (int i = 0; i < path.tilesParent->ChildCount(); ++i) {
        const Node& child = *path.tilesParent->Child(i);
        // The backgrounds share their parent with other children, and the DynamicTexture is what
        // picks them out.
        if (child.Get<DynamicTexture>()) backgrounds.push_back(child.CanvasBounds());
    }
    ASSERT_EQ(std::ssize(backgrounds), path.backgroundsCount);
    std::ranges::sort(backgrounds, {}, [](const Rect& rect) { return rect.min.y; });
    // Sorted from the lowest edge up, each background must reach more than one unit into the next.
    // Merely touching is not enough.
    for (size_t i = 1; i < backgrounds.size(); ++i) EXPECT_GT(backgrounds[i - 1].max.y, backgrounds[i].min.y + 1) << i;
}

// A throw's answer that comes after a walk has stopped on a cave, but before the stage data.
TEST_F(EventDiceTest, AFillDuringAWalkStopsItWhereTheServerSaysSheIs) {
    Fill(StageData(12, 0));
    Throw(R"({"status": "1", "roll": 4, "movePawn": true, "freeThrowsLeft": 2, "luckyDicesLeft": 0})");
    RunFor(0.3);
    ASSERT_TRUE(Main().IsWalking());
    // This answer arrives while the pawn is still walking, so its move waits in nextMoves. The
    // fill has to stop the running walk and also empty that queue.
    Throw(R"({"status": "1", "roll": 5, "movePawn": true, "freeThrowsLeft": 1, "luckyDicesLeft": 0})");
    Fill(StageData(12, 2));
    EXPECT_FALSE(Main().IsWalking());
    EXPECT_TRUE(Main().nextMoves.empty());
    RunFor(3);
    // Progress 2 is index 1. Had the old walk gone on she would be at index 3, and with the
    // waiting roll of 5 at index 8, so the three seconds show that neither resumes.
    EXPECT_EQ(Main().currentPlayerIndex, 1);

    Fill(StageData(8, 0, true));
    Throw(R"({"status": "1", "roll": 6, "movePawn": true, "rewards": [], "freeThrowsLeft": 0, "luckyDicesLeft": 0})");
    RunFor(0.3);
    ASSERT_TRUE(Cave().isMoving);
    Fill(StageData(8, 1, true));
    EXPECT_FALSE(Cave().isMoving);
    RunFor(3);
    // The cave follows the same rule: progress 1 puts her on index 0, and the interrupted roll of
    // 6 would have taken her to index 5.
    EXPECT_EQ(Cave().currentPlayerIndex, 0);
}

TEST_F(EventDiceTest, ALuckyThrowWithoutDiamondsIsRefusedBeforeItIsSent) {
    Fill(StageData(5, 0));
    // The lucky throw costs 10 and she has 5 diamonds. The refusal must also leave the die at
    // rest, or the next throw could not begin.
    Dice().RollDiceRequest(4, true);
    Step();
    EXPECT_EQ(Sent("event/dice2/roll/dice"), 0);
    EXPECT_FALSE(Dice().eventDiceRoller->isDiceRolling);

    // A lucky die in hand replaces the price, so the same 5 diamonds are now enough and remain
    // untouched.
    Dice().luckyDicesLeft = 1;
    Throw(R"({"status": "1", "roll": 3, "movePawn": true, "freeThrowsLeft": 3, "luckyDicesLeft": 0})", true);
    EXPECT_EQ(PlayerData.diamonds, 5) << "a lucky die costs no diamonds";
    EXPECT_EQ(http.sent.back().Field("is_lucky"), "1");
}

TEST_F(EventDiceTest, TheRefusalsOfAThrowOpenWhatTheyName) {
    Fill(StageData(5, 0));
    Throw(R"({"status": "0", "code": "not_enough_acorns", "message": "No throws."})");
    EXPECT_TRUE(Dice().buyExtraPopup->popupController->node->IsActive());
    // The exit belongs to a cave, so the stage is filled again as one before the second refusal.
    Fill(StageData(5, 0, true));
    Throw(R"({"status": "0", "code": "cave_exit_reached", "message": "Out."})");
    EXPECT_TRUE(Cave().caveExitPopup->node->IsActive());
    // The text comes in pieces under "stage", which are joined with a space into one sentence.
    Throw(R"({"status": "0", "code": "cannot_move_cave_in_the_way", "floatingTexts": {"stage": ["A cave", "is here."]},
        "roll": 0, "movePawn": false, "freeThrowsLeft": 3, "luckyDicesLeft": 0})");
    EXPECT_TRUE(Says("A cave is here."));
}

TEST_F(EventDiceTest, APackageWithoutAPriceCostsNothingAndTheTokensFollowTheSocket) {
    const Json prices = Json::Parse(R"([{"amount": 5, "dollars": 0, "emeralds": 0, "credits": 0},
        {"amount": 9, "dollars": 0, "emeralds": 20, "credits": 40}])");
    // Zero amounts are no price, so the package equals the default Price. In the second, emeralds
    // are taken before credits, although both are set.
    EXPECT_EQ(EventDiceBuyExtraPopup::PackagePrice(prices.Items()[0]), Price{});
    EXPECT_EQ(EventDiceBuyExtraPopup::PackagePrice(prices.Items()[1]), (Price{Resource::Emeralds, 20}));

    Fill(StageData(5, 0));
    Fill(StageData(5, 0));
    // The stage data said 3 tokens, and the update lowers the label to 2 without another fill,
    // even after the stage has been filled twice.
    Ports::OnNftsUpdateHandlers(Json::Parse(R"({"remaining": 2})"));
    EXPECT_EQ(Dice().node->Find("txtNFTsLeft")->Get<Label>()->Text(), Translate("event_dice_available_nft", 2));
}

TEST_F(EventDiceTest, TheCavesAreListedByStageAndARewardMatchesByItsColourOnlyForClothes) {
    const Json stages = Json::Parse(R"({"1": {}, "10": {}, "2": {}, "3": {}})");
    // The order goes by number, since as text "10" would come before "2". Stage 1 is left out, and
    // each cave's number is its stage less 1, so stage 10 is cave 9.
    EXPECT_EQ(EventDiceCaveInfoPopup::CaveOrder(stages),
              (std::vector<std::pair<std::string, int>>{{"2", 1}, {"3", 2}, {"10", 9}}))
        << "as the scene names the cave she is in";

    const EventItemThumbData dress{.id = 7, .type = "clothes", .color = 4};
    const EventItemThumbData sofa{.id = 7, .type = "furnitures"};
    EXPECT_TRUE(EventDiceCaveInfoView::Matches(Json::Parse(R"({"id": 7, "color": 4})"), dress));
    // For clothes a missing colour does not match colour 4, though the id is equal. The sofa needs
    // only its id, and the last case shows that an equal colour cannot make up for another id.
    EXPECT_FALSE(EventDiceCaveInfoView::Matches(Json::Parse(R"({"id": 7})"), dress));
    EXPECT_TRUE(EventDiceCaveInfoView::Matches(Json::Parse(R"({"id": 7})"), sofa));
    EXPECT_FALSE(EventDiceCaveInfoView::Matches(Json::Parse(R"({"id": 8, "color": 4})"), dress));
}

} // namespace
} // namespace velmora
