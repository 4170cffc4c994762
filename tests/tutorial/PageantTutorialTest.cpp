#include "competitions/pageant/BeautyPageant.h"
#include "competitions/pageant/BeautyPageantJudge.h"
#include "competitions/pageant/BeautyPageantScrollerPanel.h"
#include "core/state/PlayerData.h"
#include "support/shell/ShellTest.h"
#include "tutorial/scripts/pageant/BeautyPageantTutorial.h"

namespace velmora {
namespace {

using History = BeautyPageantTutorial::History;

constexpr char kWithoutDuels[] = R"({"status": "1", "active_duels": [], "finished_duels": []})";
constexpr char kWithADuel[] = R"({"status": "1", "finished_duels": [{"id": "21", "status": "1", "claim": "0",
    "reward": {"dollars": {"amount": "150"}}}]})";

class PageantTutorialTest : public ShellTest {
protected:
    BeautyPageant& Enter() {
        PlayerData.playerId = "1001";
        PlayerData.lady_id = 2001;
        Scenes::Current().Load("BeautyPageant");
        Step(3);
        return *Ref<BeautyPageant>(FindAnywhere<BeautyPageant>());
    }
};

// Only a history that the pageant's answer has filled tells the guide whether her duel is there to collect.
TEST_F(PageantTutorialTest, TheHistoryIsUnansweredUntilAnAnswerThatCanBeReadFillsIt) {
    for (const auto& [answer, expected] : {std::pair{"<html>Bad gateway</html>", History::Unanswered},
                                           {kWithoutDuels, History::Empty},
                                           {kWithADuel, History::Listed}}) {
        BeautyPageant& pageant = Enter();
        EXPECT_EQ(BeautyPageantTutorial::HistoryOf(&pageant, *pageant.panelScroller), History::Unanswered);
        Answer("beautypageant/get/data", answer);
        pageant.panelScroller->node->SetActive(true);
        Step(3);
        EXPECT_EQ(BeautyPageantTutorial::HistoryOf(&pageant, *pageant.panelScroller), expected) << answer;
    }
}

// The guide leaves only the judging's opening to her taps, and she votes with the buttons under the ladies: each must
// lie whole in it, or a tap in the middle of "Vote" lands on the blocker.
TEST_F(PageantTutorialTest, TheJudgingOpeningTakesInBothVotes) {
    BeautyPageant& pageant = Enter();
    BeautyPageantJudge& judge = *pageant.panelJudge;
    judge.node->SetActive(true);
    judge.goVoteButtonLeft->node->SetActive(true);
    judge.goVoteButtonRight->node->SetActive(true);
    Step(1);
    const Rect opening = pageant.rectJudgingTarget->CanvasBounds();
    for (Button* vote : {&*judge.goVoteButtonLeft, &*judge.goVoteButtonRight}) {
        const Rect bounds = vote->node->CanvasBounds();
        EXPECT_EQ(opening.Union(bounds), opening) << vote->node->name;
    }
}

} // namespace
} // namespace velmora
