#include "core/ports/TutorialPort.h"
#include "support/shell/ShellTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/features/BoyfriendTutorial.h"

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

} // namespace
} // namespace velmora
