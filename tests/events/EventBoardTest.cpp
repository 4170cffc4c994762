/*
 * Runs the board event's scene against prepared server answers and reads the result from its
 * nodes. The fixture fills the player and static data, then loads the scene, which asks for its
 * board data by itself. Each test replies to that request first and may then let time pass or open
 * a square. When the restart time runs out the scene asks again, so a later reply has a request to
 * meet.
 */
#include <fmt/format.h>

#include "base/Strings.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "engine/ui/Label.h"
#include "events/board_games/board/EventBoard.h"
#include "events/board_games/board/EventBoardBoardItem.h"
#include "events/board_games/board/EventBoardClickItem.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

// The text is a format string, so each JSON brace is doubled, and the three gaps take the board's
// id, the seconds to the reset and the images, in that order. The first square is open and the
// second is closed with item 21, which is also the only entry in "rewards".
std::string BoardData(std::string_view board, int restartTime, std::string_view images = R"(["img/flat/a.png"])") {
    return fmt::format(R"({{"board": {{"items": [{{"status": "1", "type": "dollars", "data": "100"}},
        {{"status": "0", "type": "clothes", "data": "21", "thumb": "t.png"}}], "info": {{"id": "{}"}}}},
        "price": {{"type": "emeralds", "amount": 5}},
        "rewards": [{{"id": "21", "thumb": "t.png", "type": "clothes", "fashion_points": "6", "completed": "0"}}],
        "completeReward": [{{"id": "23", "thumb": "c.png", "type": "clothes", "owned": "False", "numAll": 1}}],
        "restartAvailable": true, "restartPrice": 15, "restartTime": {}, "completedBoards": ["185"],
        "boards": {{"185": {{}}, "186": {{}}, "187": {{}}, "188": {{}}}}, "ladyImages": {}}})",
                       board, restartTime, images);
}

class EventBoardTest : public ShellTest {
protected:
    EventBoardTest() {
        PlayerData.token = "token";
        PlayerData.emeralds = 100;
        // These must be in place before the scene loads, since the current event's id is tied to
        // the "board" type through this map.
        StaticData.eventIdToType = {{"18", "board"}};
        StaticData.currentEventId = "18";
        StaticData.timeLeftOfLastOpenedEvent = 36000;
        Scenes::Current().Load("EventBoard");
        Step(3);
    }

    void Reply(std::string_view route, std::string body) {
        Answer(route, std::move(body));
        // The frames after the answer let the scene take it in before the test looks at any node.
        Step(2);
    }
    EventBoard& Scene() const { return *Scenes::Current().Root()->GetInChildren<EventBoard>(Search::All); }
    Node& Find(std::string_view path) const { return *Scene().node->Find(path); }
    bool IsLoading() const { return !Scenes::Current().Root()->GetAllInChildren<SceneLoadingScreen>().empty(); }
    bool IsRestartEnabled() const { return Find("btnRestart").Get<Button>()->IsInteractable(); }
};

TEST_F(EventBoardTest, ItsRowShowsEveryBoardWithArrowsBetween) {
    Reply("event/board/get/data", BoardData("186", 3600));
    const std::vector<EventBoardBoardItem*> entries =
        Find("boardIndexContainer").GetAllInChildren<EventBoardBoardItem>();
    ASSERT_EQ(entries.size(), 4u);
    // Four boards with an arrow between neighbours make 4 + 3 = 7 children.
    EXPECT_EQ(Find("boardIndexContainer").ChildCount(), 7) << "three arrows";
    // Board 185 is in completedBoards, 186 is the one being played and 188 is still to come, so
    // one row shows all three marks.
    EXPECT_TRUE(entries[0]->node->Find("goComplete")->IsActive());
    EXPECT_TRUE(entries[1]->node->Find("goCurrent")->IsActive());
    EXPECT_TRUE(entries[3]->node->Find("goIncomplete")->IsActive());
    EXPECT_EQ(Find("txtCounter").Get<Label>()->Text(), "0/1");
    EXPECT_TRUE(Find("fullOutfit").IsActive());
}

TEST_F(EventBoardTest, TheBoardWithoutAnOutfitAndAnEmptyListShowNone) {
    // The images are the default, non-empty list, so it is the board 188 alone that hides the
    // outfit. The second half turns this round with board 186 and an empty list.
    Reply("event/board/get/data", BoardData("188", 3600));
    EXPECT_FALSE(Find("fullOutfit").IsActive());
    // Two seconds past the 3600 of the restart time, so that the scene has asked for the next data
    // before the reply.
    RunFor(3602);
    Reply("event/board/get/data", BoardData("186", 3600, "[]"));
    EXPECT_FALSE(Find("fullOutfit").IsActive());
}

TEST_F(EventBoardTest, InItsLastMinutesTheBoardCannotBeShuffled) {
    Reply("event/board/get/data", BoardData("186", 183));
    // The limit is 180 seconds: 183 - 1.5 leaves 181.5 and the button still works. After 4 more
    // seconds 177.5 are left, so it is disabled and the notice shows.
    RunFor(1.5);
    EXPECT_TRUE(IsRestartEnabled());
    EXPECT_FALSE(Find("goThreeMinutesLeft").IsActive());
    RunFor(4);
    EXPECT_FALSE(IsRestartEnabled());
    EXPECT_TRUE(Find("goThreeMinutesLeft").IsActive());
    RunFor(180);
    EXPECT_NO_THROW(http.Waiting("event/board/get/data")) << "the reset brings the next board data";
}

TEST_F(EventBoardTest, ARefusedFirstAnswerSendsHerHome) {
    Reply("event/board/get/data", R"({"status": "0", "message": "Not today"})");
    EXPECT_FALSE(IsLoading());
    bool isShown = false;
    // The message is looked for under the gui and not under the scene, as the scene is being left.
    for (const Label* label : gui.node->GetAllInChildren<Label>()) isShown |= Contains(label->Text(), "Not today");
    EXPECT_TRUE(isShown);
}

TEST_F(EventBoardTest, AnOpenedRewardIsMarkedOnlyWhenItIsTheBoards) {
    Reply("event/board/get/data", BoardData("186", 3600));
    // Both answers say that a reward was added, but 99 is not among the board's rewards and leaves
    // the counter at 0/1. Only 21 matches the listed one and makes it 1/1.
    for (const auto& [data, collected] : {std::pair{"99", "0/1"}, {"21", "1/1"}}) {
        const Ref<EventBoardClickItem> square = Scene().clickItems[1];
        Scene().OnGridItemClick(square);
        Step();
        Reply("event/board/open/square",
              fmt::format(R"({{"status": "1", "board": {{"items": [{{"status": "1", "type": "dollars", "data": "100"}},
                  {{"status": "1", "type": "clothes", "data": "{}"}}]}}, "price": {{"type": "emeralds", "amount": 5}},
                  "reward_added": 1, "restartAvailable": "1"}})",
                          data));
        EXPECT_EQ(Find("txtCounter").Get<Label>()->Text(), collected) << data;
    }
}

} // namespace
} // namespace velmora
