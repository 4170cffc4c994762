#include "competitions/pageant/BeautyPageant.h"
#include "competitions/pageant/BeautyPageantJudge.h"
#include "competitions/pageant/BeautyPageantScrollerPanel.h"
#include "competitions/pageant/views/BeautyPageantLadyView.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "support/shell/ShellTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/scripts/TopPosition.h"
#include "tutorial/scripts/pageant/BeautyPageantTutorial.h"
#include "ui_kit/guide/TutorialTooltip.h"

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

// The guide's bubbles near the top of the stage step clear of what she judges by: the day's theme, her passes, the
// name plates and the heads of the ladies, hers on the runway and the two of a duel.
TEST_F(PageantTutorialTest, TheBubblesLeaveTheThemeThePassesAndTheLadiesHeadsInSight) {
    InstallTutorialServices();
    BeautyPageant& pageant = Enter();
    // The theme shows once the day's answer has come.
    pageant.goThemeContainer->SetActive(true);
    Tutorial& tutorial = Tutorial::Create();
    Step();
    const auto bubble = [&tutorial] { return tutorial.bigTooltip->txtTooltip->node->Parent()->CanvasBounds(); };
    const auto expectClear = [&](const std::vector<const Node*>& things, const char* stage) {
        for (const Node* thing : things)
            EXPECT_FALSE(bubble().Overlaps(thing->CanvasBounds())) << stage << ": " << thing->name;
    };

    tutorial.BlockAroundTarget(pageant.rectJudgeButton);
    BeautyPageantTutorial::KeepTooltipsClearOfStage(tutorial, pageant);
    tutorial.ShowBigTooltip("Judge a duel", GetTopPosition(170));
    RunFor(0.5);
    expectClear({pageant.goThemeContainer.Get(), pageant.rectPasses.Get(), pageant.rectLadyHead.Get()}, "runway");

    BeautyPageantJudge& judge = *pageant.panelJudge;
    judge.node->SetActive(true);
    judge.ladyViewLeft->node->SetAnchoredPosition(judge.node->Find("trDuelPositionLeft")->AnchoredPosition());
    judge.ladyViewRight->node->SetAnchoredPosition(judge.node->Find("trDuelPositionRight")->AnchoredPosition());
    tutorial.HideTooltips();
    tutorial.BlockEverything();
    BeautyPageantTutorial::KeepTooltipsClearOfStage(tutorial, pageant);
    tutorial.ShowBigTooltip("Off to the pet shop", GetTopPosition(250));
    RunFor(0.5);
    expectClear({judge.duelHeaderPanel->node, judge.ladyViewLeft->rectHead.Get(), judge.ladyViewRight->rectHead.Get()},
                "duel");
    Ports::tutorial->Destroy();
    Step();
}

} // namespace
} // namespace velmora
