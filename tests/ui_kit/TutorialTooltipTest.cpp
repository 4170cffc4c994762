/*
 * Drives the tutorial bubble both ways: scripted, with text and button given in one call, and
 * opened by toggling after its text is set. The steps between calls give its animations time to
 * run, so the checks see settled states except where one looks midway.
 */
#include "engine/ui/graphics/Group.h"
#include "support/engine/WidgetTest.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {

using TutorialTooltipTest = WidgetTest;

TEST_F(TutorialTooltipTest, AScriptedBubbleFoldsAwayAndComesBackWithItsButton) {
    auto& bubble =
        *Create(
             R"(<Use template="Prefabs/Tutorial/TutorialTooltip" scripted="true" withButton="true" active="false"/>)")
             ->Get<TutorialTooltip>();
    const Lifetime script;
    int oks = 0;
    bubble.ShowTooltip("Hello", {0, 700});
    Step(30);
    EXPECT_FALSE(bubble.goOkBtn->IsActive());
    bubble.ToggleTooltip();
    Step(30);
    EXPECT_EQ(Named("imgBackground")->Scale().x, 0);

    // The same bubble is used again after folding, so scale, alpha and button all have to recover
    // from the earlier call.
    bubble.ShowTooltip("Ready?", {0, 700}, true, "Ok", {script, [&] { ++oks; }});
    Step(30);
    EXPECT_EQ(Named("imgBackground")->Scale().x, 1);
    EXPECT_EQ(bubble.rectContainer->group->Alpha(), 1);
    fingers.Tap(bubble.goOkBtn->node);
    EXPECT_EQ(oks, 1);
}

TEST_F(TutorialTooltipTest, AnOpenBubbleHidesBeforeItSaysSomethingElse) {
    auto& bubble = *Create(R"(<Use template="Prefabs/Tutorial/TutorialTooltip"/>)")->Get<TutorialTooltip>();
    bubble.Populate("One");
    bubble.Toggle();
    EXPECT_TRUE(bubble.isOpened);
    Step(40);
    bubble.Populate("Two");
    Step(20);
    // The new text waits while the old one hides; 20 steps in, the bubble still says One.
    EXPECT_EQ(bubble.txtTooltip->Text(), "One");
    Step(60);
    EXPECT_EQ(bubble.txtTooltip->Text(), "Two");
    EXPECT_EQ(bubble.txtTooltip->Alpha(), 1);
}

} // namespace velmora
