#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/scroll/ScrollView.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/ProfileController.h"
#include "home/screen/SideEntries.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class HomeScreenTest : public ShellTest {
protected:
    ProfileController& Enter(int level) {
        PlayerData.playerId = "3";
        PlayerData.level = level;
        Scenes::Current().Load("Home");
        Step(3);
        return *ProfileController::instance;
    }
};

TEST_F(HomeScreenTest, ScrollingFadesTheSideEntriesAndNeverShowsThoseThatAreNotOnOffer) {
    const ProfileController& home = Enter(3);
    for (const auto& [position, isShown] : {std::pair{0.2f, true}, {0.27f, false}, {-0.1f, true}}) {
        home.homeScroller->OnScrollChange({position, 0});
        EXPECT_EQ(home.sideEntries->canvasDailyWheel->IsActive(), isShown) << position;
        EXPECT_FALSE(home.sideEntries->canvasFashionSeasons->IsActive());
        EXPECT_FALSE(home.sideEntries->canvasSuperSale->IsActive());
    }
}

TEST_F(HomeScreenTest, TheFirstPlayBeginsWithoutSideEntriesAndGlidesBackFromTheFarEnd) {
    TutorialData.isEnabled = true;
    const ProfileController& home = Enter(3);
    home.homeScroller->PlayFirstVisitAnimation();
    RunFor(0.6);
    EXPECT_NEAR(home.homeScroller->Scroller->HorizontalNormalizedPosition(), 1, 0.001);
    RunFor(3);
    EXPECT_NEAR(home.homeScroller->Scroller->HorizontalNormalizedPosition(), 0, 0.01);
    EXPECT_FALSE(home.sideEntries->canvasGiftsButton->IsActive());
    EXPECT_FALSE(home.sideEntries->canvasDailyWheel->IsActive());
}

TEST_F(HomeScreenTest, ASecondScreenRemovesItself) {
    const ProfileController& home = Enter(1);
    const Ref<Node> second = Templates::Create("Scenes/Home", Root());
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ProfileController::instance.Get(), &home);
}

} // namespace
} // namespace velmora
