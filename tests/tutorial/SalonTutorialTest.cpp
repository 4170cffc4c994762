#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "shops/salon/BeautySalon.h"
#include "support/shell/ShellTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/scripts/salon/BeautySalonTutorial.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {
namespace {

class SalonTutorialTest : public ShellTest {
protected:
    void SetUp() override {
        InstallTutorialServices();
        TutorialData = {};
        PlayerData.lady_id = 2001;
        Scenes::Current().Load("BeautySalon");
        Step(3);
    }

    void TearDown() override {
        Ports::tutorial->Destroy();
        Step();
    }
};

// Asked to pick a category, she sees the shelf's title above the strip: the bubble stands above the whole shelf,
// though the opening is the strip alone.
TEST_F(SalonTutorialTest, TheCategoryBubbleLeavesTheShelfsTitleInSight) {
    Ref<BeautySalon> salon = FindAnywhere<BeautySalon>();
    ASSERT_TRUE(salon);
    salon->goCategoriesBottomPanel->SetActive(true);
    Tutorial& tutorial = Tutorial::Create();
    Step();
    BeautySalonTutorial::AskForCategory(tutorial, *salon);
    RunFor(0.5);
    const Rect shelf = salon->goBottomPanel->CanvasBounds();
    EXPECT_FALSE(tutorial.bigTooltip->txtTooltip->node->Parent()->CanvasBounds().Overlaps(shelf));
    EXPECT_FALSE(tutorial.bigTooltip->imgGuide->node->CanvasBounds().Overlaps(shelf));
}

} // namespace
} // namespace velmora
