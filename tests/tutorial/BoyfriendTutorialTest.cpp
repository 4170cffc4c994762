#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "home/club/Club.h"
#include "home/club/ClubVisitorView.h"
#include "support/tutorial/TutorialTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/features/BoyfriendTutorial.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {
namespace {

class BoyfriendTutorialTest : public TutorialTest {};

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

// The guide speaks as the club shows, while it glides past the gentlemen to her, rather than over a dim and silent
// club until the glide is done.
TEST_F(BoyfriendTutorialTest, TheGuideSpeaksAsTheClubShows) {
    Scenes::Current().Load("Clubs");
    Step(3);
    Answer("boyfriend/get/available", R"({"1": {"id": "1", "name": "Felix"}, "2": {"id": "2", "name": "Oliver"},
        "completed_boyfriends_count": "0", "all_boyfriends_count": "6"})");
    RunFor(0.5);
    ASSERT_TRUE(Tutorial::instance);
    const TutorialTooltip& bubble = *Tutorial::instance->bigTooltip;
    EXPECT_TRUE(bubble.txtTooltip->node->IsActiveInTree());
    EXPECT_EQ(bubble.txtTooltip->PlainText(), Translate("tutorial_boyfriend_get_pickboy"));
    Ports::tutorial->Destroy();
    Step();
}

// Its glide past the gentlemen to her only ever comes nearer to her: the club never shows her first, for a moment,
// and then the far end again.
TEST_F(BoyfriendTutorialTest, TheGlideToHerOnlyComesNearer) {
    Scenes::Current().Load("Clubs");
    Step(3);
    Answer("boyfriend/get/available", R"({"1": {"id": "1", "name": "Felix"}, "2": {"id": "2", "name": "Oliver"},
        "3": {"id": "3", "name": "Hugo"}, "completed_boyfriends_count": "0", "all_boyfriends_count": "6"})");
    Ref<Club> club = FindAnywhere<Club>();
    ASSERT_TRUE(club);
    const auto distance = [&club] {
        return std::abs(club->ladyView->node->LocalTo(*club->scrollRectScene->node, {}).x);
    };
    float nearest = distance();
    for (int frame = 0; frame < 200 && club; ++frame) {
        Step();
        EXPECT_LE(distance(), nearest + 1) << "frame " << frame;
        nearest = std::min(nearest, distance());
    }
    EXPECT_LT(nearest, 1);
    Ports::tutorial->Destroy();
    Step();
}

// The bubble that asks her to pick a gentleman leaves their faces in sight: the top of each figure in view.
TEST_F(BoyfriendTutorialTest, ThePickBubbleLeavesTheGentlemensFacesInSight) {
    Scenes::Current().Load("Clubs");
    Step(3);
    Answer("boyfriend/get/available", R"({"1": {"id": "1", "name": "Felix", "bonus_type": "style"},
        "2": {"id": "2", "name": "Oliver", "bonus_type": "beauty"}, "3": {"id": "3", "name": "Hugo"},
        "completed_boyfriends_count": "0", "all_boyfriends_count": "6"})");
    RunFor(4);
    ASSERT_TRUE(Tutorial::instance);
    const Node& bubble = *Tutorial::instance->bigTooltip->txtTooltip->node->Parent();
    ASSERT_TRUE(bubble.IsActiveInTree());
    const Rect screen = Screen::CanvasSafeArea();
    int facesInView = 0;
    for (const Ref<ClubVisitorView>& boy : FindAnywhere<Club>()->boyViews) {
        const Rect figure = boy->image->node->CanvasBounds();
        const Rect face{{figure.min.x, figure.max.y - figure.Height() / 5}, figure.max};
        if (!boy->node->IsActiveInTree() || !face.Overlaps(screen)) continue;
        ++facesInView;
        EXPECT_FALSE(bubble.CanvasBounds().Overlaps(face.Intersection(screen))) << boy->node->Path();
    }
    EXPECT_GT(facesInView, 0);
    Ports::tutorial->Destroy();
    Step();
}

} // namespace
} // namespace velmora
