/*
 * Builds three kinds of tab strip from markup, taps or moves them, and compares the colours,
 * callbacks and positions that result. The first test records its callbacks as characters in one
 * string, so a single comparison checks both their number and their order.
 */
#include "support/ui_kit/KitTest.h"
#include "ui_kit/tabs/CTTabs.h"
#include "ui_kit/tabs/CutoutTab.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/tabs/Tabs.h"

namespace velmora {

using TabsTest = KitTest;

TEST_F(TabsTest, TheSelectionSurvivesNewTabsAndEachTapCountsOnce) {
    const Ref tabs = Create<Tabs>(R"(<Row height="80" controller="Tabs" selectedColor="@pink">
        <Box repeat="2" width="100" color="@ice"/></Row>)");
    tabs->onSelect.Connect(owner, [this] { heard += 's'; });
    tabs->onChanged.Connect(owner, [this](int index) { heard += std::to_string(index); });
    const Node* first = tabs->node->Child(0);
    const Color plain = first->graphic->GetColor();
    first->Clone(tabs->node);
    fingers.Tap(tabs->node->Find("0"));
    EXPECT_NE(first->graphic->GetColor(), plain);

    tabs->node->Child(1)->Clone(tabs->node);
    fingers.Tap(tabs->node->Find("0"));
    fingers.Tap(tabs->node->Find("3"));
    // Tap by tap this reads s0, s, s3: a second tap on tab 0 still reports a selection but no
    // change of index.
    EXPECT_EQ(heard, "s0ss3");
    EXPECT_EQ(first->graphic->GetColor(), plain);
}

TEST_F(TabsTest, AStripLearnsItsLooksFromItsFirstTwoTabs) {
    const Ref strip = Create<CTTabs>(R"(<Row height="80" controller="CTTabs" withoutDefaultState="true">
        <Box name="tabs" width="100" color="#FFFFFF"/><Box name="tabs" width="100" color="#FFFFFF00"/></Row>)");
    // The markup makes the first tab opaque, so an alpha of 0 before any tap means that it has
    // taken on the second tab's look.
    EXPECT_EQ(strip->tabs[0]->Alpha(), 0);
    for (const int index : {0, 1}) {
        fingers.Tap(strip->tabs[index]->node);
        EXPECT_EQ(strip->tabs[index]->Alpha(), 1);
        EXPECT_EQ(strip->tabs[1 - index]->Alpha(), 0);
    }
}

TEST_F(TabsTest, AMarkerMovedWhileHiddenArrivesWhenShown) {
    const Ref marker = Create<CutoutTabSelection>(R"(<Use template="Kit/Tabs/HeaderTabs" active="false">
        <Use template="Kit/Tabs/CutoutTab" icon="Icons/Ui/Bag" repeat="3"/></Use>)");
    Node* bar = marker->node->Parent();
    Node* tab = bar->Child(3);
    // The bar is inactive here, so the marker has to keep its destination until SetActive and
    // reach it within the half second that follows.
    marker->MoveTabSelection(tab);
    tab->Get<CutoutTab>()->SelectTab(true);
    bar->SetActive(true);
    RunFor(0.5);
    EXPECT_NEAR(marker->node->CanvasBounds().min.x, tab->CanvasBounds().min.x, 0.01);
    EXPECT_NEAR(marker->node->Width(), 256, 0.01);
    EXPECT_EQ(tab->Find("imgSelected")->graphic->Alpha(), 1);
}

} // namespace velmora
