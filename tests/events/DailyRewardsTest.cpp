/*
 * Opens the daily rewards popup for a given day and follows it until it closes, counting the
 * bursts that its callback reports.
 */
#include "engine/templates/Templates.h"
#include "events/daily_rewards/DailyRewardsController.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class DailyRewardsTest : public ShellTest {
protected:
    Ref<DailyRewardsController> Show(int today) {
        const Ref popup = Templates::Create<DailyRewardsController>("Prefabs/Home/DailyRewardsPopup", Root());
        Step();
        popup->Receive({today, {&owner, [this](Vec2) { ++bursts; }}});
        Step();
        return popup;
    }

    int PreviousDays(const DailyRewardsController& popup) const {
        int count = 0;
        // The node named "cells" serves as a way to its parent, whose children are the day cells.
        // Each of them must have a "checkMark", and an active one adds 1.
        for (const Node* cell : popup.node->Find("card")->Find("cells")->Parent()->Children())
            count += cell->Find("checkMark")->IsActive();
        return count;
    }

    int bursts = 0;
};

TEST_F(DailyRewardsTest, TheDaysBeforeTodayAreDoneAndTodaysClaimBurstsAndCloses) {
    for (const auto& [today, previous] : {std::pair{1, 0}, {4, 3}, {7, 6}}) {
        const Ref popup = Show(today);
        EXPECT_EQ(PreviousDays(*popup), previous) << today;
        popup->OnClaimButtonClicked();
        RunFor(1);
        // The Ref turns false once the popup is destroyed, which is how its closing is seen.
        EXPECT_FALSE(popup) << today;
    }
    EXPECT_EQ(bursts, 3);
}

TEST_F(DailyRewardsTest, ADayThatNoCellShowsClosesAtOnce) {
    // Days run from 1 to 7, so these lie just below, just above and well below the range.
    for (int today : {0, 8, -2}) {
        const Ref popup = Show(today);
        Step();
        EXPECT_FALSE(popup) << today;
    }
    EXPECT_EQ(bursts, 0);
}

} // namespace
} // namespace velmora
