/*
 * Runs countdowns on the test's clock and checks the text shown and the order of the callbacks,
 * noted as single letters. A countdown reaches zero first and finishes about a second later, which
 * the waits in these tests allow for.
 */
#include "support/ui_kit/KitTest.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class TimerTest : public KitTest {
protected:
    const Ref<Timer> timer = Create<Timer>(R"(<Node with="Group"><Label with="Timer"/></Node>)");
};

TEST_F(TimerTest, ShowsZeroAndFinishesASecondLater) {
    timer->StartCountdown(9, Note('x'));
    // Replaces the countdown of 9 seconds, whose x must not be heard.
    timer->StartCountdown(2, Note('f'), Note('s'));
    EXPECT_EQ(timer->ToString(), "00:00:02");
    RunFor(2.2);
    EXPECT_EQ(timer->ToString(), "00:00:00");
    EXPECT_EQ(heard, "s");
    RunFor(10);
    EXPECT_EQ(heard, "sf");
    EXPECT_FALSE(timer->IsCounting() || timer->HasRemainingTime());
}

TEST_F(TimerTest, TheFinishMayStartTheNextCountdown) {
    for (const int seconds : {1, -5}) {
        heard.clear();
        // The finish callback starts a countdown on the timer that is calling it, so the timer
        // must not clear its state after the call.
        timer->StartCountdown(seconds, {owner, [this] { timer->StartCountdown(3, Note('f')); }});
        RunFor(2.2);
        EXPECT_TRUE(timer->IsCounting());
        RunFor(5);
        EXPECT_EQ(heard, "f");
    }
}

TEST_F(TimerTest, AHiddenTimerWaitsToBeShownButItsTimePasses) {
    timer->SetActive(false);
    timer->StartCountdown(10, Note('f'), Note('s'));
    RunFor(3.2);
    EXPECT_FALSE(timer->IsCounting());
    timer->SetActive(true);
    // Of the 10 seconds 6.8 are left, shown rounded up to 7.
    EXPECT_EQ(timer->ToString(), "00:00:07");
    timer->SetActive(false);
    RunFor(10);
    timer->SetActive(true);
    EXPECT_EQ(heard, "sf");
}

TEST_F(TimerTest, AnotherExecutorRunsItWhileHiddenButNotOnceItIsGone) {
    Component* screen = timer->node->Parent()->Components().front().get();
    timer->SetActive(false);
    timer->StartCountdown(1, screen, Note('f'));
    RunFor(3);
    timer->StartCountdown(1, screen, Note('x'));
    // The executor outlives the timer here, yet x must stay unheard.
    timer->node->Destroy();
    RunFor(3);
    EXPECT_EQ(heard, "f");
}

} // namespace velmora
