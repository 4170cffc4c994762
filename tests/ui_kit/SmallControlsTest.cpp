/*
 * Tests small controls with real numbers: expanding buttons, a range slider, a button shaped by
 * its picture, fitters, tooltips and links to server pages. The widget tests create markup, act on
 * it through methods or simulated fingers and read positions, sizes or reported values after some
 * frames. The link tests use another fixture, whose fake device and recorded dialogs stand in for
 * a browser and the screen.
 */
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
#include "engine/ui/layout/Grid.h"
#include "support/core/CoreTest.h"
#include "support/engine/WidgetTest.h"
#include "ui_kit/controls/AlphaButton.h"
#include "ui_kit/controls/MinMaxSlider.h"
#include "ui_kit/controls/ServerLink.h"
#include "ui_kit/controls/SwitchExpandableButtons.h"
#include "ui_kit/fitters/ScaleToFitInParent.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

class SmallControlsTest : public WidgetTest {
protected:
    // Passed to Connect along with each handler. GoogleTest builds a fresh fixture for every test,
    // so no test shares it with another.
    Lifetime listener;
};

TEST_F(SmallControlsTest, OptionsCloseTheirGapsAndOnlyTheLatestSwapIsUndone) {
    auto& group =
        *Create(R"(<Node controller="SwitchExpandableButtons" size="80" mainButton="Lady" buttons="Boy Pet Car">
        <Use name="Boy" template="Kit/Controls/SwitchOption" SortPriority="1" active="false"/>
        <Use name="Pet" template="Kit/Controls/SwitchOption" SortPriority="2"/>
        <Use name="Car" template="Kit/Controls/SwitchOption" SortPriority="3"/>
        <Use name="Lady" template="Kit/Controls/SwitchOption" main="true"/></Node>)")
             ->Get<SwitchExpandableButtons>();
    fingers.Tap(Named("Lady"));
    Step(30);
    // Boy is inactive and takes no place: Car stands 100 from the main button and Pet 200, with no
    // gap kept for the missing option.
    EXPECT_EQ(Named("Pet")->AnchoredPosition().x, -200);
    EXPECT_EQ(Named("Car")->AnchoredPosition().x, -100);

    // Choosing Pet makes it the main button, and choosing Car then replaces Pet. The search by
    // name covers the options only, so Car is no longer found once it is the main button.
    group.OnSelectButton(group.FindButtonByName("Pet"));
    group.OnSelectButton(group.FindButtonByName("Car"));
    EXPECT_EQ(group.FindButtonByName("Car"), nullptr);
    // The reset goes back one swap, to Pet, and not to Lady from the markup.
    group.ResetToDefault();
    EXPECT_EQ(group.mainButton->node->name, "Pet");
}

TEST_F(SmallControlsTest, OneEndOfARangePushesTheOther) {
    auto& range = *Create(R"(<Use template="Kit/Controls/MinMaxSlider" maxLimit="10"/>)")->Get<MinMaxSlider>();
    std::vector<std::pair<float, float>> heard;
    range.OnValueChanged.Connect(listener, [&](float min, float max) { heard.emplace_back(min, max); });
    // Every call is reported once with both ends. Raising the minimum to 6.2 rounds it to 6 and
    // lifts the maximum from 4 to 6; a maximum of -3 is held at 0 and takes the minimum down with
    // it.
    range.SetMaxValue(4);
    range.SetMinValue(6.2f);
    range.SetMaxValue(-3);
    EXPECT_EQ(heard, (decltype(heard){{0, 4}, {6, 6}, {0, 0}}));
}

TEST_F(SmallControlsTest, AnAlphaButtonTakesTapsOnlyOnItsPicture) {
    Node* pin = Create(R"(<Image with="AlphaButton" sprite="Kit/Art/Pin" size="160 200"/>)");
    int taps = 0;
    pin->Get<AlphaButton>()->onClick.Connect(listener, [&] { ++taps; });
    Step();
    // Both taps land less than half of the 160 by 200 size away from the pin's position, so it is
    // the picture under the finger that decides, not the distance.
    fingers.Tap(pin->CanvasPosition() + Vec2{50, -60});
    EXPECT_EQ(taps, 0);
    fingers.Tap(pin->CanvasPosition() + Vec2{40, 60});
    EXPECT_EQ(taps, 1);
}

TEST_F(SmallControlsTest, FittersWaitForASizeAndKeepOneColumn) {
    Create(
        R"(<Node name="frame" size="100 400"><Node name="room" size="0" with="ScaleToFitInParent" basedOn="envelope-parent"/>
              <Grid name="grid" cellSize="150 150" columns="4" with="GridMaxColumnsSetter" targetTransform="frame"/></Node>)");
    Step(3);
    // No 150 wide cell fits into a frame of 100, but the count must not drop to 0.
    EXPECT_EQ(Named<Grid>("grid").Columns(), 1);
    // The room starts at size 0, from which no scale can be worked out. At 200 by 100 the scale is
    // the height ratio, 400 / 100 = 4; at 100 by 200 it is the width ratio, 100 / 100 = 1,
    // although the height ratio would be 2.
    for (const auto& [size, scale] : {std::pair{Vec2{200, 100}, 4.0f}, {{100, 200}, 1}}) {
        Named("room")->SetSize(size);
        Step(2);
        EXPECT_EQ(Named("room")->Scale(), (Vec2{scale, scale}));
    }
}

TEST(TooltipPlacementTest, WhatIsOffTheScreenIsCutAndTheRestShifted) {
    TooltipPlacement placement{{0.5f, 0}, {100, 0}};
    // Centred on 100, a width of 210 starts at -5, and that small overhang is left uncut. A width
    // of 600 starts at -200 and loses 207.
    EXPECT_EQ(placement.VisibleWidth(210, 1080), 210);
    EXPECT_EQ(placement.VisibleWidth(600, 1080), 393);
    placement.ShiftInside(393, 1080, 15);
    // The shift moves the left edge to the margin of 15, which puts the centre at 211.5.
    EXPECT_EQ(placement.position.x - 393 / 2.0f, 15);
}

TEST_F(SmallControlsTest, ATooltipStaysOnTheScreenOnEverySideAndGoesWithItsTarget) {
    Create(R"(<Node><Node name="target" size="40"/><Use name="tip" template="Kit/Tooltips/Tooltip"/></Node>)");
    auto& tip = Named<TooltipController>("tip");
    using enum TooltipDirection;
    for (const TooltipDirection side : {Top, Bottom, Left, Right}) {
        for (const float x : {-360, 0, 360}) {
            Named("target")->SetAnchoredPosition({x, 0});
            tip.Show(Named("target"),
                     {.description = Join(std::vector<std::string>(30, "darling"), " "), .direction = side});
            Step(2);
            const Rect bounds = Named("rectTooltip")->CanvasBounds();
            // The limits are 0 to 768 with 7 to spare at each end. The least width of 300 keeps a
            // tooltip from passing by being squeezed into a sliver at the edge.
            EXPECT_TRUE(bounds.min.x >= -7 && bounds.max.x <= 775 && bounds.Width() >= 300) << EnumName(side) << x;
        }
    }
    tip.Show(Named("target"), {});
    // The tooltip has to notice the loss of its target by itself within one frame; nobody hides
    // it.
    Named("target")->DestroyNow();
    Step();
    EXPECT_FALSE(tip.IsActive());
}

} // namespace velmora

namespace velmora {

class ServerLinkPageTest : public CoreTest {};

TEST_F(ServerLinkPageTest, WhereNoBrowserOpensSheIsToldWhereThePageIs) {
    ServerData.terms_url = "https://example.com/terms?token=secret";
    ServerLink::Open("terms");
    EXPECT_TRUE(shell.dialogs.empty());

    platform.fakeDevice.canOpenUrls = false;
    ServerLink::Open("terms");
    ASSERT_EQ(shell.dialogs.size(), 1u);
    // The address is shown without its query, which is meant for the browser and not for reading.
    EXPECT_EQ(shell.dialogs[0].description, Translate("link_open_elsewhere", "https://example.com/terms"));
}

// A browser may take the link and then fail to show it: she hears of it as late as it comes.
TEST_F(ServerLinkPageTest, WhereTheBrowserGivesUpOnThePageSheIsToldWhereItIs) {
    ServerLink::OpenAddress("https://example.com/privacy#top");
    EXPECT_TRUE(shell.dialogs.empty());
    // The fake device keeps the callback, and calling it by hand plays a failure that comes after
    // the link was accepted. The fragment is left out of the address shown, as the query was
    // above.
    ASSERT_TRUE(platform.fakeDevice.onGivenUp);
    platform.fakeDevice.onGivenUp();
    ASSERT_EQ(shell.dialogs.size(), 1u);
    EXPECT_EQ(shell.dialogs[0].description, Translate("link_open_elsewhere", "https://example.com/privacy"));
}

} // namespace velmora
