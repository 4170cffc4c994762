/*
 * Covers small interface pieces, such as toggles, drawers, fitters, decorations and a simple
 * tooltip, with one short scene of markup for each group. Controllers come back from Create, while
 * other nodes are looked up by the names in the markup, so those names must match. Events add
 * letters to the shared heard text, and the rest is read from nodes once enough frames have run.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/layout/Grid.h"
#include "support/ui_kit/KitTest.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/controls/AccordionElementExtended.h"
#include "ui_kit/controls/ScrollableInputField.h"
#include "ui_kit/controls/ToggleSprite.h"
#include "ui_kit/controls/TransitDropdown.h"
#include "ui_kit/effects/LerpPosition.h"
#include "ui_kit/gestures/ButtonHackClick.h"
#include "ui_kit/gestures/ClickElseWhere.h"
#include "ui_kit/gestures/NotificationsPanel.h"
#include "ui_kit/indicators/AnimateCategoryLoading.h"
#include "ui_kit/indicators/StatBars.h"
#include "ui_kit/pictures/HueGraphicBind.h"
#include "ui_kit/tooltips/Tooltip.h"

namespace velmora {
namespace {

using SmallPieces = KitTest;

TEST_F(SmallPieces, ATapWithinOneFrameDoesNotCloseWhatItOpens) {
    const Ref catcher = Create<ClickElseWhere>(R"(<Node>
        <Button name="opener" size="100" y="300"/><ClickElseWhere size="100" active="false"/></Node>)");
    catcher->onClickElseWhere.Connect(owner, Note('c'));
    Named("opener")->Get<Button>()->onClick.Connect(owner, [&] { catcher->SetActive(true); });
    // Fed events take screen coordinates, while the finger helper gives a point on the canvas.
    const Vec2 point = Screen::CanvasToScreen(fingers.PointOn(Named("opener")));
    // Down and up are fed with no step between them, so one frame sees the whole tap. It wakes the
    // catcher, which must not take that same tap for one made elsewhere.
    Input::Feed(PointerEvent{PointerEvent::Phase::Down, 0, point});
    Input::Feed(PointerEvent{PointerEvent::Phase::Up, 0, point});
    Step(3);
    EXPECT_EQ(heard, "");
    // This time the catcher is already active when the tap begins, so the tap counts.
    fingers.Tap(Named("opener"));
    EXPECT_EQ(heard, "c");
}

TEST_F(SmallPieces, TogglesTellWhichWayATapLeftThem) {
    const Ref head = Create<AccordionElementExtended>(R"(<AccordionElementExtended size="100" y="200"/>)");
    head->onOnAccordionElement.Connect(owner, Note('+'));
    head->onOffAccordionElement.Connect(owner, Note('-'));
    for (int tap = 0; tap < 2; ++tap) fingers.Tap(head->node);
    EXPECT_EQ(heard, "+-");

    const Ref toggle = Create<ToggleSprite>(
        R"(<Image size="100" with="ToggleSprite" onSprite="Icons/Ui/Info" offSprite="Icons/Ui/Close"/>)");
    // The toggle starts switched off, so a single tap must leave the "on" picture.
    fingers.Tap(toggle->node);
    EXPECT_EQ(toggle->node->Get<Image>()->GetSprite(), toggle->onSprite);
}

TEST_F(SmallPieces, APauseStartsTheHiddenTriggersCountOver) {
    const Ref trigger = Create<ButtonHackClick>(R"(<ButtonHackClick size="100" NumClicks="3"/>)");
    trigger->OnHack.Connect(owner, Note('h'));
    // Two rounds of two taps make four, more than the three needed, yet nothing may be heard
    // before the last round. The second between rounds is the pause that drops the count.
    for (const int taps : {2, 2, 3}) {
        EXPECT_EQ(heard, "");
        for (int tap = 0; tap < taps; ++tap) fingers.Tap(trigger->node);
        RunFor(1);
    }
    EXPECT_EQ(heard, "h");
}

TEST_F(SmallPieces, ADropdownOpensAndShowsTheTappedOption) {
    const Ref dropdown = Create<TransitDropdown>(R"(<TransitDropdown size="300">
        <Label name="selectedLabel" height="50" y="200"/>
        <Column><Add.BetweenScale name="dropdownScaleTransit"/><Add.BetweenAlpha name="dropdownAlphaTransit"/>
          <Label literal="One"/><Label name="second" literal="Two"/></Column></TransitDropdown>)");
    Step();
    dropdown->Switch();
    RunFor(1);
    fingers.Tap(Named("second"));
    EXPECT_EQ(Named("selectedLabel")->Get<Label>()->Text(), "Two");
    // Choosing an option also closes the list, so the same option can no longer be reached and the
    // tap helper throws.
    EXPECT_THROW(fingers.Tap(Named("second")), std::runtime_error);
}

TEST_F(SmallPieces, ADrawerClosesAsItSlidesAway) {
    const Ref drawer = Create<NotificationsPanel>(R"(<NotificationsPanel size="100">
        <Add.BetweenPosition name="betweenPosition" To="0 80"/>
        <Draggable name="draggable" size="100" endPosition="50"/></NotificationsPanel>)");
    // Hiding alone must bring both back: the panel from 80 to 0 and the part that was opened from
    // 50 to 0, with no separate call to close it.
    for (const bool isOut : {true, false}) {
        isOut ? drawer->Show() : drawer->Hide();
        if (isOut) drawer->Open();
        RunFor(1);
        EXPECT_EQ(drawer->node->AnchoredPosition().y, isOut ? 80 : 0);
        EXPECT_EQ(Named("draggable")->AnchoredPosition().x, isOut ? 50 : 0);
    }
}

TEST_F(SmallPieces, AFieldInAPageMirrorsItsTextAndLetsGoWhenThePageIsDragged) {
    const Ref input = Create<ScrollableInputField>(R"(<ScrollView with="ScrollArrows ScrollableInputField" size="400">
        <Column><InputField name="inputField" with="InputFieldInScrollRect" height="100"/>
          <Label name="textField" height="900"/></Column>
        <Node name="veticalStartImage"/><Node name="verticalFinishImage"/></ScrollView>)");
    input->inputField->SetText("Hello");
    RunFor(0.1);
    EXPECT_EQ(Named("textField")->Get<Label>()->Text(), "Hello");
    // At the top there is nothing above to scroll to, so only the finish arrow shows.
    EXPECT_TRUE(!IsShown("veticalStartImage") && IsShown("verticalFinishImage"));

    // The drag begins on the field itself and must still move the page. The content is 1000 high
    // in a view of 400, so 150 leaves room both ways and both arrows show.
    fingers.Drag(input->inputField->node, {0, 150});
    EXPECT_FALSE(input->inputField->IsFocused());
    EXPECT_TRUE(IsShown("veticalStartImage") && IsShown("verticalFinishImage"));
}

TEST_F(SmallPieces, FittersFollowTheRoomThatThereIs) {
    const Ref grid = Create<Grid>(R"(<Node>
        <Grid with="GridLayoutFitter GridCellsRatioFitter" ContentFitter.verticalFit="preferred" width="350"
              cellSize="100 100" spacing="10 10" columns="1"><Box repeat="6"/></Grid>
        <Node name="scaled" with="KeepScale MaxWidth" size="300" scale="1.5"/></Node>)");
    Step(3);
    // Three cells of 100 with gaps of 10 take 320 of the 350, and a fourth would need 430. Six
    // boxes therefore make two rows, 100 + 10 + 100 = 210, in place of the single column set in
    // the markup.
    EXPECT_FLOAT_EQ(grid->node->Height(), 210);
    EXPECT_FLOAT_EQ(Named("scaled")->Scale().x, 1.3f);
    // Only the scale is changed, from 1.5 to 1.3; the width itself stays as it was.
    EXPECT_FLOAT_EQ(Named("scaled")->Width(), 300);
}

TEST_F(SmallPieces, DecorationsRunByThemselves) {
    const Ref mover = Create<LerpPosition>(R"(<Node>
        <LerpPosition size="10"/><SelfDestroy name="shortLived"/><RotateScript name="wheel" rotationStep="1"/>
        <InsideGhostController><Node name="goOpenEyes"/><Node name="goClosedEyes"/></InsideGhostController></Node>)");
    mover->Begin({2, 0}, false, 1, Note('a'));
    // Thirty frames are half of the one second move, so the mover is halfway to 2. The wheel turns
    // by 1 on each frame.
    Step(30);
    EXPECT_NEAR(mover->node->WorldPosition().x, 1, 0.05);
    EXPECT_NEAR(Named("wheel")->Rotation(), 30, 1);
    // This brings the total to 4.05 s, a moment when the eyes are shut; 0.2 s later they are open
    // again. Changing any earlier run time in this test would move the checks off that short
    // blink.
    RunFor(3.55);
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(Root()->Find("shortLived"));
    EXPECT_TRUE(IsShown("goClosedEyes"));
    RunFor(0.2);
    EXPECT_TRUE(IsShown("goOpenEyes"));
}

TEST_F(SmallPieces, FillsTurnAtTheirEndAndALabelCountsWithoutItsBar) {
    const Ref loading =
        Create<AnimateCategoryLoading>(R"(<AnimateCategoryLoading><Box name="loadingImage" fillAmount="0"/>
        </AnimateCategoryLoading>)");
    const Ref stats = Create<AnimateSlidersV2>(R"(<AnimateSlidersV2>
        <ScrollBar name="sliders"><Box name="handle"/></ScrollBar><Label name="labels" repeat="2"/>
        </AnimateSlidersV2>)");
    loading->StartLoading();
    stats->Animate({50, 100});
    Step(100);
    // A negative scale mirrors the picture, which shows that the fill turned round at its end.
    EXPECT_EQ(Named("loadingImage")->Scale().x, -1);
    // There is one bar for two values: 50 fills it to 0.5, while 100 has a label only. That label
    // is the third child, after the bar and the first label.
    EXPECT_EQ(Named("sliders")->Get<ScrollBar>()->Value(), 0.5f);
    EXPECT_EQ(stats->node->Child(2)->Get<Label>()->Text(), "100");
}

TEST_F(SmallPieces, PicturesTakeTheirTintGradientAndMask) {
    const Ref tint = Create<HueGraphicBind>(R"(<HueGraphicBind with="RectSoftAlphaMask" includingChildren="true">
        <Image/><Image name="last" with="VerticalGradientImage" colors="#FF0000 #0000FF"/></HueGraphicBind>)");
    // The second argument is the brightness, read back from a nested picture, so the tint has
    // reached the children too.
    tint->Bind(0.25f, 0.6f, 0.7f, 0.8f);
    const Image& picture = *Named("last")->Get<Image>();
    EXPECT_EQ(picture.GetMaterial()->brightness, 0.6f);
    EXPECT_EQ(picture.GetTexture()->PixelAt(0, 0).r, 1) << "the first colour is the lowest";
    EXPECT_TRUE(tint->node->mask);
}

TEST_F(SmallPieces, TheSimpleTooltipShowsItsPriceAndClosesOnItsButton) {
    const Ref tooltip = Create<Tooltip>(R"(<Node><Node name="target" size="80"/>
        <Use template="Kit/Tooltips/SimpleTooltip"/></Node>)");
    TooltipData data{.transform = Named("target")};
    data.SetThumbData({.type = "clothes"}, {}, Note('t'));
    // Of the three flags only the second is set, and with it the emeralds show while the dollars
    // stay hidden.
    data.SetPriceData("5", false, true, false);
    data.SetButtonData("Buy", Note('b'));
    tooltip->Show(data);
    RunFor(0.5);
    EXPECT_TRUE(IsShown("objEmeralds") && !IsShown("objDollars") && IsShown("btnItemThumb"));
    fingers.Tap(Named("tooltipBackgroundTransform/button"));
    // The button reports once and closes the tooltip by itself; the thumb's own letter, "t", is
    // not heard.
    EXPECT_EQ(heard, "b");
    EXPECT_FALSE(tooltip->IsActive());
}

} // namespace
} // namespace velmora
