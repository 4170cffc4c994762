#include "core/ports/TutorialPort.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "home/club/Club.h"
#include "support/shell/ShellTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/features/BoyfriendTutorial.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {
namespace {

class BoyfriendTutorialTest : public ShellTest {
protected:
    void SetUp() override {
        InstallTutorialServices();
        TutorialData = {};
        RunFor(0.2);
    }
};

TEST_F(BoyfriendTutorialTest, APanelClosedBeforeTheLastPartStillEndsTheIntroductionAsDone) {
    Tutorial& tutorial = Tutorial::Create();
    Step();
    tutorial.BlockEverything();
    tutorial.StartRoutine(tutorial.Script(&Tutorial::boyfriendTutorial).CloseBoyfriend());
    Step();
    EXPECT_FALSE(Ports::tutorial->Exists());
    EXPECT_TRUE(TutorialData.isBoyfriendActionDone);
}

TEST_F(BoyfriendTutorialTest, AStepStartedWhileOneRunsIsRefusedWithoutItsFinish) {
    Tutorial& tutorial = Tutorial::Create();
    Step();
    BoyfriendTutorial& boyfriend = tutorial.Script(&Tutorial::boyfriendTutorial);
    boyfriend.isStepActive = true;
    bool isFinished = false;
    tutorial.StartRoutine(boyfriend.StepGetBoyfriend({owner, [&isFinished] { isFinished = true; }}));
    Step();
    EXPECT_FALSE(isFinished);
    tutorial.DestroyTutorial();
    Step();
}

// Taking him leaves her boyfriends' count where it was; the guide's last bubble in the club must not hide it.
TEST_F(BoyfriendTutorialTest, TheVisitBubbleLeavesTheClubsCountInSight) {
    Scenes::Current().Load("Clubs");
    Step(3);
    Ref<Club> club = FindAnywhere<Club>();
    ASSERT_TRUE(club);
    club->cgVisitPanel->node->SetActive(true);
    Tutorial& tutorial = Tutorial::Create();
    Step();
    tutorial.Script(&Tutorial::boyfriendTutorial).PointAtVisitButton(*club);
    RunFor(0.5);
    const Rect bubble = tutorial.bigTooltip->txtTooltip->node->Parent()->CanvasBounds();
    EXPECT_FALSE(bubble.Overlaps(club->cgBoysCountInfo->node->CanvasBounds()));
    EXPECT_FALSE(bubble.Overlaps(club->btnVisit->node->CanvasBounds()));
    tutorial.DestroyTutorial();
    Step();
}

} // namespace
} // namespace velmora
