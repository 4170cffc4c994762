/*
 * Checks the chest that pops up when keys are won and fills its bar to the season's progress
 * divided by the next goal. Progress is read from the shared PlayerData, which the fixture sets
 * anew for each test. The chest is reached through a static instance, so it has to be shown before
 * the helpers may look at it.
 */
#include "core/state/PlayerData.h"
#include "events/EventsServices.h"
#include "events/seasons/FSProgressChest.h"
#include "shell/GUIManager.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class ProgressChestTest : public ShellTest {
protected:
    void SetUp() override {
        InstallEventsServices();
        PlayerData.fashionSeasonCurrentProgress = 30;
        PlayerData.fashionSeasonNextGoal = 60;
        Step();
    }

    FSProgressChest& Chest() const { return *FSProgressChest::instance; }
    bool Shows(std::string_view part) const { return Chest().node->Find(part)->IsActive(); }
    float Bar() const { return Chest().node->Find("progressBar")->Get<BetweenSlider>()->Value(); }
};

TEST_F(ProgressChestTest, TheFirstKeyOpensTheChestAndFillsTheBarToTheSeasonsProgressBeforeItLeaves) {
    gui.ShowFSProgressChest({}, 3);
    Step();
    ASSERT_TRUE(FSProgressChest::instance);
    EXPECT_TRUE(Shows("goClosed"));
    Chest().AnimateProgress();
    EXPECT_TRUE(Shows("goReached"));
    RunFor(2);
    // 30 of 60 keys fill half the bar.
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_TRUE(Shows("goClosed")) << "it slides out closed";

    // A second win starts from where the first left the bar.
    PlayerData.fashionSeasonCurrentProgress = 45;
    const FSProgressChest* first = FSProgressChest::instance;
    gui.ShowFSProgressChest({}, 2);
    Chest().AnimateProgress();
    // The same chest object is used again, which is how the bar can keep its value between wins;
    // 45 of 60 then gives 0.75.
    EXPECT_EQ(FSProgressChest::instance, first);
    RunFor(2);
    EXPECT_FLOAT_EQ(Bar(), 0.75f);
}

TEST_F(ProgressChestTest, AResetWhileKeysFlyLeavesTheChestInertUntilItIsShownAgain) {
    gui.ShowFSProgressChest({}, 3);
    Step();
    gui.HideFSProgressChest();
    // The keys land after the chest was hidden, so this late call must not open it.
    Chest().AnimateProgress();
    RunFor(2);
    EXPECT_FALSE(Shows("goReached"));
    EXPECT_FLOAT_EQ(Bar(), 0.5f) << "the bar waits at the progress for the next fill";
}

TEST_F(ProgressChestTest, ASeasonWithoutANextGoalShowsAnEmptyBar) {
    // With a goal of 0 there is nothing to divide by, and the bar has to read 0.
    PlayerData.fashionSeasonNextGoal = 0;
    gui.ShowFSProgressChest({}, 3);
    Chest().AnimateProgress();
    RunFor(2);
    EXPECT_FLOAT_EQ(Bar(), 0);
}

} // namespace
} // namespace velmora
