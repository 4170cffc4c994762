/*
 * Moves scroll views by finger, wheel, bar and code, and checks where their content comes to rest.
 * Most tests use List, whose 14 rows of 100 in a view of 400 leave a range of 1000. Offset reads
 * how far the content has moved up, while the normalized position runs the other way, from 1 at
 * the top to 0 at the bottom. The last tests nest a strip in a list and mirror a strip for a
 * right-to-left language.
 */
#include "engine/ui/scroll/ScrollView.h"

#include "engine/ui/layout/Layout.h"
#include "support/engine/WidgetTest.h"

namespace velmora {
namespace {

class ScrollViewTest : public WidgetTest {
protected:
    /// A view 400 high onto content 1400 high.
    ScrollView& List(const std::string& attributes = "") {
        return *Create("<ScrollView size='400' " + attributes + R"(>
            <ScrollBar name="scrollBar" anchor="right-fill" width="20"><Box name="handle"/></ScrollBar>
            <Column><Button name="row{index}" height="100" repeat="14"/></Column></ScrollView>)")
                    ->Get<ScrollView>();
    }

    // Past the top, where the content is pulled down too far, this turns negative.
    static float Offset(ScrollView& view) { return view.Content()->AnchoredPosition().y; }

    Lifetime listener;
};

TEST_F(ScrollViewTest, FollowsTheFingerThenCoastsToRest) {
    ScrollView& view = List();
    fingers.Drag(view.node, {30, 200});
    RunFor(1);
    EXPECT_NEAR(Offset(view), 200, 1);
    // The finger also went 30 sideways, which a vertical list ignores.
    EXPECT_EQ(view.Content()->AnchoredPosition().x, 0);

    fingers.Fling(view.node, {0, 150});
    EXPECT_NEAR(view.Velocity().y, 900, 50);
    RunFor(4);
    EXPECT_NEAR(Offset(view), 790, 40);
    EXPECT_EQ(view.Velocity(), Vec2{});
}

TEST_F(ScrollViewTest, EndsAreElasticClampedOrFree) {
    // Each case gives the offset while the finger holds the content 200 beyond its start, and the
    // offset after release: elastic yields in part and springs back, clamped does not move, free
    // stays where it was left.
    const std::tuple<std::string, float, float> cases[] = {
        {"elastic", -86, 0}, {"clamped", 0, 0}, {"free", -200, -200}};
    for (const auto& [movement, pulled, rested] : cases) {
        ScrollView& view = List("movement='" + movement + "'");
        fingers.Press(view.node);
        fingers.Move({0, -200});
        RunFor(0.5);
        EXPECT_NEAR(Offset(view), pulled, 1) << movement;
        fingers.Release();
        Step(3, 0.3);
        EXPECT_NEAR(Offset(view), rested, 0.01) << movement;
    }
}

TEST_F(ScrollViewTest, AnnouncesItsFirstLayoutAndEachChangeUnlessDisabled) {
    ScrollView& view = List();
    std::vector<float> heard;
    view.onValueChanged.Connect(&listener, [&](Vec2 position) { heard.push_back(position.y); });
    Step(3);
    // NAN and -7 together add a single entry, 0: the value below the range is held at its end, and
    // no NAN reaches the listener.
    for (const float position : {0.25f, NAN, -7.0f}) {
        view.SetVerticalNormalizedPosition(position);
        Step(2);
    }
    view.SetEnabled(false);
    view.SetVerticalNormalizedPosition(0.5f);
    fingers.Drag(view.node, {0, 100});
    // While disabled, the view still obeys code, so 0.5 gives an offset of 500, but it ignores the
    // drag and announces neither.
    EXPECT_EQ(Offset(view), 500);
    EXPECT_EQ(heard, (std::vector<float>{1, 0.25f, 0}));
}

TEST_F(ScrollViewTest, TakesTheWheelItsBarAndRequestsToShowANode) {
    ScrollView& view = List();
    view.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Offset(view), 1000) << "even ahead of its first frame";
    // Row 5 covers 500 to 600 of the content and the view starts at 1000, so no finger could reach
    // it.
    EXPECT_FALSE(TapPoint(*Named("row5")));
    ScrollIntoView(*Named("row5"));
    // Scrolling up to the row stops as soon as its top meets the top of the view.
    EXPECT_EQ(Offset(view), 500);

    Input::Feed(WheelEvent{fingers.PointOn(view.node), {0, 20}, {}});
    Step();
    EXPECT_EQ(Offset(view), 0);
    fingers.Drag(Named("handle"), {0, -100});
    // The handle fills 400 / 1400 of a bar of 400, about 114, which leaves 286 to travel. A drag
    // of 100 is 0.35 of that, so 350 of the range of 1000.
    EXPECT_NEAR(Offset(view), 350, 0.1);
}

// What lies over the view's lower edge (a footer, say) hides the rows under it: they are shown above it instead. A
// list left past its end, as one whose rows folded while it was disabled, comes back to its end.
TEST_F(ScrollViewTest, RevealsANodeWithinMarginsNoFurtherThanItNeeds) {
    // Each case gives the row, the bottom margin, the offset before and the offset after. Row 5
    // ends at 600, so a view of 400 must start at 200, or at 300 with a margin of 100. Row 13 is
    // in view at 1200 already, but 1000 is the furthest valid offset, so the list still moves
    // back.
    const std::tuple<std::string, float, float, float> cases[] = {{"row5", 0, 0, 200},   {"row5", 100, 0, 300},
                                                                  {"row3", 0, 0, 0},     {"row3", 100, 0, 100},
                                                                  {"row0", 100, 300, 0}, {"row13", 0, 1200, 1000}};
    for (const auto& [row, bottom, from, to] : cases) {
        ScrollView& view = List();
        Step();
        view.Content()->SetAnchoredPosition({0, from});
        view.Reveal(*view.node->Find(row), {.bottom = bottom});
        EXPECT_EQ(Offset(view), to) << row << " " << bottom << " " << from;
    }
}

TEST_F(ScrollViewTest, AStripPassesOtherDragsToTheListAroundIt) {
    Create(R"(<Node><ScrollView name="list" size="400"><Column>
        <ScrollView name="strip" direction="horizontal" height="200"><Row><Box width="900"/></Row></ScrollView>
        <Node height="900"/></Column></ScrollView></Node>)");
    // The main direction of a drag decides who gets it: the first moves the strip and leaves the
    // list alone, the second moves the list and not the strip. Nine tenths of each arrive, 90 of
    // 100 and 63 of 70.
    fingers.Drag(Named("strip"), {-100, 20});
    fingers.Drag(Named("strip"), {20, 70});
    EXPECT_NEAR(Named<ScrollView>("strip").HorizontalNormalizedPosition() * 500, 90, 0.1);
    EXPECT_NEAR(Offset(Named<ScrollView>("list")), 63, 0.1);
}

TEST_F(ScrollViewTest, AStripOfARightToLeftRowStartsAtTheRight) {
    Layout::SetRightToLeft(true);
    Create(R"(<Node><ScrollView name="strip" direction="horizontal" size="400 100" y="100">
        <Row><Box name="first" width="300"/><Box width="300"/></Row></ScrollView>
        <ScrollView name="plain" direction="horizontal" size="400 100" y="-100" mirrors="false">
        <Row><Box width="600"/></Row></ScrollView></Node>)");
    Step();
    auto& strip = Named<ScrollView>("strip");
    // The content of 600 in a view of 400 rests at its far end, so that the first box, which the
    // mirrored row puts at the right, is in sight.
    EXPECT_EQ(strip.HorizontalNormalizedPosition(), 1);
    EXPECT_NEAR(Named("first")->CanvasBounds().max.x, strip.node->CanvasBounds().max.x, 0.01);
    // A drag to the right shows what lies further on, to the left.
    fingers.Drag(strip.node, {100, 0});
    // Starts at 200, the whole range, and goes back by 90 to 110.
    EXPECT_NEAR(strip.HorizontalNormalizedPosition() * 200, 110, 0.1);
    EXPECT_EQ(Named<ScrollView>("plain").HorizontalNormalizedPosition(), 0);
}

} // namespace
} // namespace velmora
