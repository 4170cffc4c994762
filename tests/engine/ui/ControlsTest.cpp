/*
 * Builds small trees of controls from markup, works them with a simulated finger or from code, and
 * checks what they report and how they look. Most tests collect the events in a string or list and
 * compare it whole at the end, so an event too many or out of order fails as surely as a missing
 * one.
 */
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/layout/Layout.h"
#include "support/engine/WidgetTest.h"

namespace velmora {
namespace {

class ControlsTest : public WidgetTest {
protected:
    Lifetime listener;
};

TEST_F(ControlsTest, AButtonRespondsUnlessItOrAGroupIsNotInteractable) {
    Create(R"(<Group name="group"><Button name="button" size="100"><Box name="face" size="20"/></Button></Group>)");
    auto& button = Named<Button>("button");
    const auto& face = Named<Graphic>("face");
    std::string heard;
    Control::Tapped().Connect(&listener, [&] { heard += "sound "; });
    button.onClick.Connect(&listener, [&] { heard += "click "; });

    // At its very edge, which shrinks away from under the finger.
    fingers.Press(fingers.PointOn(button.node) + Vec2{49.5f, 0});
    RunFor(0.2);
    // Below 98 wide the button's edge is less than 49 from its centre, so the finger at 49.5 is
    // now outside it, and the release must still count as a click.
    EXPECT_LT(button.node->CanvasBounds().Width(), 98);
    fingers.Release();
    RunFor(0.2);
    EXPECT_EQ(button.node->CanvasBounds().Width(), 100);
    EXPECT_EQ(face.StateTint(), Color::White());

    button.SetInteractable(false);
    EXPECT_EQ(face.StateTint(), button.disabledTint);
    fingers.Tap(button.node);
    // Switched back on first, so that the next tap is stopped by the group alone.
    button.SetInteractable(true);
    Named<Group>("group").SetInteractable(false);
    fingers.Tap(button.node);
    // The one pair comes from the first press: a tap on a disabled button makes no sound either.
    EXPECT_EQ(heard, "sound click ");
}

TEST_F(ControlsTest, AButtonMayDestroyItself) {
    const Ref<Node> node = Create(R"(<Button size="100"/>)");
    node->Get<Button>()->onClick.Connect(&listener, [&] { node->DestroyNow(); });
    fingers.Tap(node);
    // The reference must read as empty once its node is gone, even though the button was still
    // handling the tap.
    EXPECT_FALSE(node);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Create(R"(<Row name="group" with="ToggleGroup"><Toggle name="a" isOn="true"><Node name="whenOn"/></Toggle>
        <Toggle name="b"/></Row>)");
    std::string heard;
    for (const std::string name : {"a", "b"}) {
        Named<Toggle>(name).onValueChanged.Connect(&listener, [&, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    fingers.Tap(Named("b"));
    // Tapping the toggle that is already on neither turns it off nor raises an event.
    fingers.Tap(Named("b"));
    EXPECT_EQ(Named<ToggleGroup>("group").ActiveToggle(), &Named<Toggle>("b"));
    EXPECT_FALSE(Named("whenOn")->IsActive());

    Named<Toggle>("a").SetIsOn(true);
    Named<ToggleGroup>("group").SetAllTogglesOff();
    // The toggle that gives way reports before the one that takes over, and only SetAllTogglesOff
    // leaves none on.
    EXPECT_EQ(heard, "a-b+b-a+a-");
}

TEST_F(ControlsTest, ASliderFollowsFingerAndCode) {
    Create(R"(<Slider name="slider" size="400 40" maxValue="10" wholeNumbers="true">
        <Box name="fill"/><Box name="handle" width="80"/></Slider>)");
    auto& slider = Named<Slider>("slider");
    std::vector<float> values;
    slider.onValueChanged.Connect(&listener, [&](float value) { values.push_back(value); });

    // The finger lands 285 along the track of 400, which is 7.1 of 10 and rounds to 7, and the
    // fill takes 0.7 of 400.
    fingers.Tap(Screen::kReferenceSize / 2 + Vec2{85, 0});
    EXPECT_NEAR(Named("fill")->Width(), 280, 0.01);
    // Taking the handle off its centre must not move it: read as a place on the track, 315 of 400
    // would give 8.
    fingers.Tap(Named("handle")->CanvasPosition() + Vec2{35, 0});
    slider.SetMaxValue(4);
    slider.SetDirection(TrackDirection::RightToLeft);
    // From the right, 4 is at the left end, and 110 of 400 takes off 1.1, leaving 2.9, which
    // rounds to 3.
    fingers.Drag(Named("handle"), {110, 0});
    slider.SetValue(NAN);
    EXPECT_EQ(values, (std::vector<float>{7, 4, 3, 0}));
}

TEST_F(ControlsTest, SlidersRunFromTheRightInARightToLeftLanguage) {
    Layout::SetRightToLeft(true);
    Create(R"(<Node><Slider name="slider" size="400 40" y="100"><Box name="fill"/></Slider>
        <Slider name="kept" size="400 40" y="-100" value="0.25" mirrors="false"><Box name="fill"/></Slider></Node>)");
    // This is 300 from the left end but 100 from the right, so a quarter of the way.
    fingers.Tap(Named("slider")->CanvasPosition() + Vec2{100, 0});
    const Rect track = Named("slider")->CanvasBounds();
    EXPECT_NEAR(Named<Slider>("slider").NormalizedValue(), 0.25, 0.01);
    EXPECT_NEAR(Named("slider/fill")->CanvasBounds().min.x, track.max.x - 100, 0.01);
    EXPECT_NEAR(Named("kept/fill")->CanvasBounds().max.x, track.min.x + 100, 0.01);
}

TEST_F(ControlsTest, ADropdownOpensAboveMasksAndCloses) {
    Create(R"(<Mask size="400 100"><Dropdown name="menu" style="dropdown" options="One, Two, Three"/></Mask>)");
    auto& menu = Named<Dropdown>("menu");
    std::vector<int> chosen;
    menu.onValueChanged.Connect(&listener, [&](int index) { chosen.push_back(index); });

    fingers.Tap(menu.node);
    // The list is looked up from the canvas, as it hangs outside the mask that holds the menu.
    fingers.Tap(engine.Canvas().Find("dropdownOverlay")->GetAllInChildren<Toggle>().at(2)->node);
    EXPECT_EQ(menu.caption->Text(), "Three");
    EXPECT_FALSE(menu.IsOpen());

    fingers.Tap(menu.node);
    // A tap away from the list closes it and chooses nothing, so the one index chosen stays 2.
    fingers.Tap(Vec2{5, 5});
    EXPECT_FALSE(menu.IsOpen());
    fingers.Tap(menu.node);
    // The menu goes while its list is open, and the list must not outlive it.
    menu.node->DestroyNow();
    Step();
    EXPECT_EQ(engine.Canvas().Find("dropdownOverlay"), nullptr);
    EXPECT_EQ(chosen, std::vector{2});
}

} // namespace
} // namespace velmora
