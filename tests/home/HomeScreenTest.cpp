/*
 * Loads the home screen in a test shell and checks its side entries, sales, timers and first play,
 * and the painting behind it. Enter sets the player's level, loads the scene and returns the
 * screen through ProfileController::instance. State that the screen should start with, such as the
 * tutorial step or the ads port, is set before Enter, while scrolling, sales and new player data
 * are fed to the running screen. The last test needs no screen and measures the painting's pixels.
 */
#include "core/ports/AdsPort.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/TutorialData.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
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
    // The entries are still there at 0.2 and gone by 0.27. The pull past the near end, at -0.1,
    // comes last and so also shows that the wheel returns, while entries not on offer stay off
    // throughout.
    for (const auto& [position, isShown] : {std::pair{0.2f, true}, {0.27f, false}, {-0.1f, true}}) {
        home.homeScroller->OnScrollChange({position, 0});
        EXPECT_EQ(home.sideEntries->canvasDailyWheel->IsActive(), isShown) << position;
        EXPECT_FALSE(home.sideEntries->canvasFashionSeasons->IsActive());
        EXPECT_FALSE(home.sideEntries->canvasSuperSale->IsActive());
    }
}

TEST_F(HomeScreenTest, TheFirstPlayBeginsWithoutSideEntriesAndGlidesBackFromTheFarEnd) {
    // The tutorial is set before the scene loads. The wheel's step comes after the current one in
    // mainSteps, so the wheel is not due yet.
    TutorialData.isEnabled = true;
    TutorialData.mainSteps = {TutorialMainStep::WelcomeBoutique, TutorialMainStep::CheckDailyWheel};
    TutorialData.currentStep = TutorialMainStep::WelcomeBoutique;
    const ProfileController& home = Enter(3);
    home.homeScroller->PlayFirstVisitAnimation();
    // The two waits catch both ends of the glide: the far end, 1, soon after the start, and the
    // near end, 0, once it has run out.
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
    // The steps are those of the test before, but the current one is now the wheel's own, which is
    // enough to show it.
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
    // In the first play a faded entry stays active and only loses its alpha and its taps, unlike
    // the ordinary scroll, which makes the wheel inactive. Going back to 0 must undo both.
    for (const auto& [position, isFaded] : {std::pair{0.9f, true}, {0.f, false}}) {
        home.homeScroller->OnScrollChange({position, 0});
        EXPECT_EQ(wheel.Alpha() < 0.1f, isFaded) << position;
        EXPECT_EQ(wheel.CatchesTaps(), !isFaded) << position;
        EXPECT_TRUE(wheel.IsActive());
    }
}

TEST_F(HomeScreenTest, TheSpecialSaleComesBeforeTheFirstPurchaseAndEndsEvenWhileScrolledAway) {
    const ProfileController& home = Enter(9);
    // Both sales are offered at once, and the special one has to win. Its 2 seconds run out within
    // the wait below, during which the room is scrolled to the far end.
    home.sales->Show(Json::Parse(R"({"first_purchase": [{"id": "1"}], "special_sale": [{"id": "2", "timeleft": 2}],
                                     "limited": []})"));
    EXPECT_EQ(home.sales->activeSuperSale->id, "2");
    EXPECT_TRUE(home.sideEntries->canvasSuperSale->IsActive());
    EXPECT_FALSE(home.sideEntries->canvasLimitedSale->IsActive());
    home.homeScroller->OnScrollChange({1, 0});
    RunFor(4);
    // The sale is looked up in the shared data, since its entry may be out of sight merely because
    // of the scrolling.
    EXPECT_FALSE(StaticData.activeSuperSale);
}

TEST_F(HomeScreenTest, TheGiftsCountDownTheShortestWaitAndThenGlow) {
    struct CoolingDown : AdsPort {
        int64_t TimeToNextWatch(AdRewardsType type) override {
            // The fraction is cut off on return, so 2.9 seconds left are reported as 2.
            return (type == AdRewardsType::emeralds ? start + 3 : start + 900) - SecondsSinceStart();
        }
        double start = SecondsSinceStart();
    } ads;
    // The port is bound before the scene loads, so that the gifts button can take its first wait
    // from it.
    Ports::ads.Bind(&owner, ads);
    const Node& gifts = *Enter(9).sideEntries->canvasGiftsButton->node;
    // The shortest wait counts, not the 900. It began at 3, but entering the screen has already
    // used part of a second, which leaves 2 whole ones.
    EXPECT_EQ(gifts.Find("giftsCountdown")->Get<Timer>()->SecondsLeft(), 2);
    EXPECT_FALSE(gifts.Find("giftsGlow")->IsActive());
    RunFor(4);
    EXPECT_TRUE(gifts.Find("giftsGlow")->IsActive());
    EXPECT_FALSE(gifts.Find("objGiftsTimer")->IsActive());
}

TEST_F(HomeScreenTest, AResetTimeThatArrivesAtHomeIsNotLengthenedByTheUptime) {
    // The clock is moved on before the reset time arrives. If the uptime were added to it, the
    // timer would show 560 or more instead of 60.
    clock.Advance(500);
    const ProfileController& home = Enter(9);
    PlayerData.Parse(Json::Parse(R"({"daily_wheel": {"reset_daily_wheel_time_left": 60}})"));
    // The data alone is not enough: this signal tells the open screen that its notifications have
    // changed.
    Ports::onHomeNotificationsChanged();
    EXPECT_EQ(home.node->Find("txtDailyWheelTimer")->Get<Timer>()->SecondsLeft(), 60);
}

TEST_F(HomeScreenTest, ASecondScreenRemovesItself) {
    const ProfileController& home = Enter(1);
    const Ref<Node> second = Templates::Create("Scenes/Home", Root());
    Step();
    // The reference turns false once its node is gone, which takes a step after the creation. The
    // first screen must still be the registered instance.
    EXPECT_FALSE(second);
    EXPECT_EQ(ProfileController::instance.Get(), &home);
}

// Under the guide's dim, a light panel with a bright moulding reads as the frame that she lights: the wall behind her
// boyfriend and her pet, where the guide points at the pet, is no lighter inside its panel than beside it.
TEST_F(HomeScreenTest, TheWallBehindHerPetShowsNoFrameThatReadsAsTheGuidesUnderItsDim) {
    const SpritePtr salon = Sprites::Load("Art/Home/Salon");
    // The helpers below read through both pointers without a check, so the test has to stop here
    // if either is missing.
    ASSERT_TRUE(salon && salon->texture);
    // A point of the painting, 2224 by 1792 with y downward; the mean brightness of a column of the wall there.
    const auto wall = [&salon](float x, float top, float bottom) {
        float sum = 0;
        int count = 0;
        for (float y = top; y <= bottom; y += 4) {
            // The painting is measured downward and the sprite upward, hence the flip: y = 700
            // becomes 1 - 700 / 1792, about 0.61. Shares of the sprite's rect are used, so the
            // numbers hold for a texture of another size.
            const Vec2 share{x / 2224, 1 - y / 1792};
            const Vec2 at = salon->rect.min + (salon->rect.max - salon->rect.min) * share;
            const Color color = salon->texture->PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
            // The usual brightness weights, with green counting most. They add up to 1, so a grey
            // keeps its own value.
            sum += 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
            ++count;
        }
        return sum / static_cast<float>(count);
    };
    // Averages columns 6 apart over the same stretch of wall, 700 to 900 down the painting, so
    // single brush marks hardly matter.
    const auto band = [&wall](float left, float right) {
        float sum = 0;
        int count = 0;
        for (float x = left; x <= right; x += 6, ++count) sum += wall(x, 700, 900);
        return sum / static_cast<float>(count);
    };
    const float beside = band(1380, 1470);
    // The panel may be at most 0.01 brighter than the wall beside it. The moulding is measured
    // column by column after this, because an average over a wide band would hide a narrow bright
    // line.
    EXPECT_LE(band(1500, 1750), beside + 0.01f);
    // Nor does its moulding stand out as a bright line.
    for (const float x : {1477.f, 1752.f, 1771.f}) EXPECT_LE(wall(x, 700, 900), beside + 0.02f) << x;
}

} // namespace
} // namespace velmora
