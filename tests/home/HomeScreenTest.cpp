#include "core/ports/AdsPort.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/TutorialData.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/scroll/ScrollView.h"
#include "home/banners/HomeSales.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/ProfileController.h"
#include "home/screen/SideEntries.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/timers/Timer.h"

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
    TutorialData.mainSteps = {TutorialMainStep::WelcomeBoutique, TutorialMainStep::CheckDailyWheel};
    TutorialData.currentStep = TutorialMainStep::WelcomeBoutique;
    const ProfileController& home = Enter(3);
    home.homeScroller->PlayFirstVisitAnimation();
    RunFor(0.6);
    EXPECT_NEAR(home.homeScroller->Scroller->HorizontalNormalizedPosition(), 1, 0.001);
    RunFor(3);
    EXPECT_NEAR(home.homeScroller->Scroller->HorizontalNormalizedPosition(), 0, 0.01);
    EXPECT_FALSE(home.sideEntries->canvasGiftsButton->IsActive());
    EXPECT_FALSE(home.sideEntries->canvasDailyWheel->IsActive());
}

TEST_F(HomeScreenTest, TheFirstPlayShowsTheWheelOnceItComesToIt) {
    TutorialData.isEnabled = true;
    TutorialData.mainSteps = {TutorialMainStep::WelcomeBoutique, TutorialMainStep::CheckDailyWheel};
    TutorialData.currentStep = TutorialMainStep::CheckDailyWheel;
    EXPECT_TRUE(Enter(3).sideEntries->canvasDailyWheel->IsActive());
}

// The first play shows the entries one by one; those that it shows fade as the room glides to her pet all the same.
TEST_F(HomeScreenTest, InTheFirstPlayTheEntriesThatItShowsFadeAtThePetsEnd) {
    TutorialData.isEnabled = true;
    TutorialData.mainSteps = {TutorialMainStep::WelcomeBoutique, TutorialMainStep::CheckDailyWheel};
    TutorialData.currentStep = TutorialMainStep::CheckDailyWheel;
    const ProfileController& home = Enter(3);
    const Group& wheel = *home.sideEntries->canvasDailyWheel;
    ASSERT_TRUE(wheel.IsActive());
    for (const auto& [position, isFaded] : {std::pair{0.9f, true}, {0.f, false}}) {
        home.homeScroller->OnScrollChange({position, 0});
        EXPECT_EQ(wheel.Alpha() < 0.1f, isFaded) << position;
        EXPECT_EQ(wheel.CatchesTaps(), !isFaded) << position;
        EXPECT_TRUE(wheel.IsActive());
    }
}

TEST_F(HomeScreenTest, TheSpecialSaleComesBeforeTheFirstPurchaseAndEndsEvenWhileScrolledAway) {
    const ProfileController& home = Enter(9);
    home.sales->Show(Json::Parse(R"({"first_purchase": [{"id": "1"}], "special_sale": [{"id": "2", "timeleft": 2}],
                                     "limited": []})"));
    EXPECT_EQ(home.sales->activeSuperSale->id, "2");
    EXPECT_TRUE(home.sideEntries->canvasSuperSale->IsActive());
    EXPECT_FALSE(home.sideEntries->canvasLimitedSale->IsActive());
    home.homeScroller->OnScrollChange({1, 0});
    RunFor(4);
    EXPECT_FALSE(StaticData.activeSuperSale);
}

TEST_F(HomeScreenTest, TheGiftsCountDownTheShortestWaitAndThenGlow) {
    struct CoolingDown : AdsPort {
        int64_t TimeToNextWatch(AdRewardsType type) override {
            return (type == AdRewardsType::emeralds ? start + 3 : start + 900) - SecondsSinceStart();
        }
        double start = SecondsSinceStart();
    } ads;
    Ports::ads.Bind(&owner, ads);
    const Node& gifts = *Enter(9).sideEntries->canvasGiftsButton->node;
    EXPECT_EQ(gifts.Find("giftsCountdown")->Get<Timer>()->SecondsLeft(), 2);
    EXPECT_FALSE(gifts.Find("giftsGlow")->IsActive());
    RunFor(4);
    EXPECT_TRUE(gifts.Find("giftsGlow")->IsActive());
    EXPECT_FALSE(gifts.Find("objGiftsTimer")->IsActive());
}

TEST_F(HomeScreenTest, AResetTimeThatArrivesAtHomeIsNotLengthenedByTheUptime) {
    clock.Advance(500);
    const ProfileController& home = Enter(9);
    PlayerData.Parse(Json::Parse(R"({"daily_wheel": {"reset_daily_wheel_time_left": 60}})"));
    Ports::onHomeNotificationsChanged();
    EXPECT_EQ(home.node->Find("txtDailyWheelTimer")->Get<Timer>()->SecondsLeft(), 60);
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
