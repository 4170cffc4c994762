/*
 * Creates small trees of nodes from markup, lets a frame lay them out and compares the resulting
 * frames, written as text, with expected ones. Arrangement describes a group through Frame, which
 * measures a node from the top left of its parent. The tests cover fixed arrangements, mirroring
 * for right-to-left languages, and later changes that have to travel up through nested groups. The
 * writing direction is static state of Layout, so it affects trees that exist already as well as
 * new ones.
 */
#include "engine/ui/layout/Layout.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineGroup.h"
#include "support/engine/WidgetTest.h"

namespace velmora {
namespace {

/// Wraps like a text: the narrower, the taller.
struct Paragraph : Component, LayoutSource {
    // The height depends on the width the node has at that moment, so the horizontal axis must be
    // settled before the vertical one is measured. A length of 400 in a width of 180 gives 400 /
    // 180 = 2.2, rounded up to 3 lines of 10, so 30.
    LayoutSize Measure(Axis axis) override {
        ++measurings;
        return {.preferred = axis == Axis::Horizontal ? length : 10 * std::ceil(length / node->Width())};
    }

    PROPERTY(float, length, 100);
    // Counts the calls for both axes, so a test can tell that a subtree was left alone.
    int measurings = 0;
};
REGISTER_COMPONENT(Paragraph);

/// "left top width height" within the parent.
std::string Frame(const Node& node) {
    const Rect own = node.CanvasBounds();
    const Rect outer = node.Parent()->CanvasBounds();
    const auto whole = [](float value) { return std::lround(value); };
    // The canvas has y pointing up, so the distance from the top is the parent's upper edge minus
    // the node's own.
    return fmt::format("{} {} {} {}", whole(own.min.x - outer.min.x), whole(outer.max.y - own.max.y),
                       whole(own.Width()), whole(own.Height()));
}

/// The group's size, and the frames of its active children.
std::string Arrangement(const Node& group) {
    // Unlike the frames, the group's size is not rounded, so a fraction left over in it fails the
    // comparison.
    std::string text = fmt::format("{}x{}", group.Width(), group.Height());
    for (const Node* child : group.Children()) {
        // Inactive children are left out, but one with ignoreLayout is listed, which shows that it
        // keeps its own place.
        if (child->IsActive()) text += ", " + Frame(*child);
    }
    return text;
}

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, Arranges) {
    // In the first case the column has 180 inside its padding. The paragraph starts at 10 + 20 + 5
    // = 35 and is 30 high, and the last node starts at 70 and takes the 120 that remain. In the
    // flex case the 240 beside the fixed node are shared 1 to 2, as 80 and 160, and the length of
    // 900 has no say. In the first grid two cells of 50 and a gap of 10 fit into 130, and the 20
    // left over are halved to centre them.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Column size="200 200" padding="10" spacing="5"><Node size="50 20"/><Paragraph length="400"/><Node/></Column>)",
         "200x200, 75 10 50 20, 10 35 180 30, 10 70 180 120"},
        {R"(<Column anchor="top" width="100" reverse="true"><Node height="10"/><Node height="50" active="false"/>
            <Node height="20"/><Node size="4" ignoreLayout="true"/></Column>)",
         "100x30, 0 20 100 10, 0 0 100 20, 48 13 4 4"},
        {R"(<Row size="300 40"><Node width="60"/><Paragraph flex="1" length="900"/><Paragraph flex="2"/></Row>)",
         "300x40, 0 0 60 40, 60 0 80 40, 140 0 160 40"},
        {R"(<Row anchor="top" width="100"><Node size="60 10"/><Paragraph/></Row>)", "100x30, 0 10 60 10, 60 0 40 30"},
        {R"(<Row size="200 40" align="bottom-right" stretch="false"><Paragraph length="50"/></Row>)",
         "200x40, 150 30 50 10"},
        {R"(<Row anchor="center" padding="5"><Paragraph length="500" maxWidth="200"/>
            <Paragraph length="5" minWidth="20"/></Row>)",
         "230x40, 5 5 200 30, 205 5 20 30"},
        {R"(<Grid anchor="top" width="130" cellSize="50 20" spacing="10"><Node repeat="3"/></Grid>)",
         "130x50, 10 0 50 20, 70 0 50 20, 10 30 50 20"},
        {R"(<Grid anchor="top" width="110" columns="2" spacing="10"><Node repeat="2"/></Grid>)",
         "110x50, 0 0 50 50, 60 0 50 50"},
        {R"(<Grid anchor="left" rows="2"><Node size="30 10" repeat="3"/></Grid>)",
         "60x20, 0 0 30 10, 0 10 30 10, 30 0 30 10"},
        {R"(<Flow anchor="top" width="100" spacing="10"><Node size="40 10"/><Node size="50 20"/><Node size="20 10"/></Flow>)",
         "100x40, 0 5 40 10, 50 0 50 20, 40 30 20 10"},
        {R"(<Node size="200 100"><AspectFitter aspectRatio="0.5"/><AspectFitter aspectMode="envelope-parent"/>
            <Paragraph size="50 99" ContentFitter.verticalFit="preferred"/></Node>)",
         "200x100, 75 0 50 100, 0 -50 200 200, 75 40 50 20"},
        {R"(<Row size="200 40" align="left"><AspectFitter aspectMode="height-controls-width" aspectRatio="2"/>
            <Node width="10"/></Row>)",
         "200x40, 0 0 80 40, 80 0 10 40"},
        {R"(<Column anchor="top" width="80"><AspectFitter aspectMode="width-controls-height" aspectRatio="2"/></Column>)",
         "80x40, 0 0 80 40"},
    };
    for (const auto& [xml, expected] : cases) {
        const Node* group = Create(xml);
        Step();
        EXPECT_EQ(Arrangement(*group), expected) << xml;
        // The copy is made after the group was laid out, so it starts from sizes that layout has
        // already written and must still arrive at the same arrangement.
        const Node* copy = group->Clone(Root());
        Step();
        EXPECT_EQ(Arrangement(*copy), expected) << "a copy of " << xml;
    }
}

TEST_F(LayoutTest, MirrorsRowsInARightToLeftLanguageUnlessTold) {
    // In the first row the padding of 10 ends up on the right: 300 - 10 - 60 = 230 for the first
    // node, then 230 - 40 = 190 for the second. The grid and the flow also start at the right, and
    // their lines still run from top to bottom.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Row size="300 40" padding="0 0 0 10" align="left"><Node width="60"/><Node width="40"/></Row>)",
         "300x40, 230 0 60 40, 190 0 40 40"},
        {R"(<Row size="300 40" mirrors="false"><Node width="60"/><Paragraph flex="1"/></Row>)",
         "300x40, 0 0 60 40, 60 0 240 40"},
        {R"(<Column size="100 40" align="top-left" stretch="false"><Node size="30 10"/></Column>)",
         "100x40, 70 0 30 10"},
        {R"(<Grid anchor="top" width="130" cellSize="50 20" spacing="10"><Node repeat="3"/></Grid>)",
         "130x50, 70 0 50 20, 10 0 50 20, 70 30 50 20"},
        {R"(<Flow anchor="top" width="100" spacing="10"><Node size="40 10"/><Node size="50 20"/></Flow>)",
         "100x20, 60 5 40 10, 0 0 50 20"},
    };
    Layout::SetRightToLeft(true);
    for (const auto& [xml, expected] : cases) {
        const Node* group = Create(xml);
        Step();
        EXPECT_EQ(Arrangement(*group), expected) << xml;
    }

    // Back in a left-to-right language, the same row runs from the left again.
    const Node* row = Create(R"(<Row size="300 40" align="left"><Node width="60"/><Node width="40"/></Row>)");
    Step();
    // Nothing about the row itself changes here, so the switch alone must cause it to be laid out
    // again in the next frame.
    Layout::SetRightToLeft(false);
    Step();
    EXPECT_EQ(Arrangement(*row), "300x40, 0 0 60 40, 60 0 40 40");
}

TEST_F(LayoutTest, TakesAnchorsFromTheOtherSideInARightToLeftLanguageUnlessTold) {
    // Each places "it" in a screen of 400 by 200; its frame there, from the left and the right.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"(<Node name="it" anchor="top-left" inset="10 20" size="60 30"/>)", "20 10 60 30", "320 10 60 30"},
        {R"(<Node name="it" anchor="top-fill" inset="0 10 0 50" height="20"/>)", "50 0 340 20", "10 0 340 20"},
        {R"(<Node name="it" anchor="right" x="-30" size="40"/>)", "330 80 40 40", "30 80 40 40"},
        {R"(<Node name="it" anchor="0.1 0 0.3 1" pivot="0 1" scale="0.5"/>)", "40 0 40 100", "320 0 40 100"},
        {R"(<Node anchor="top-left" size="100 50"><Node name="it" anchor="top-left" size="10"/></Node>)", "0 0 10 10",
         "390 0 10 10"},
        {R"(<Row anchor="top-left" size="100 20" align="left"><Node name="it" width="30"/></Row>)", "0 0 30 20",
         "370 0 30 20"},
        {R"(<Node name="it" anchor="top-left" size="60 30" mirrors="false"/>)", "0 0 60 30", "0 0 60 30"},
        {R"(<Node mirrors="false"><Node anchor="top-left" size="100 50"><Node name="it" anchor="top-right" size="10"/>
            </Node></Node>)",
         "90 0 10 10", "90 0 10 10"},
        {R"(<Node mirrors="false"><Node anchor="top-left" size="100 50"><Node name="it" anchor="top-left" size="10"
            mirrors="true"/></Node></Node>)",
         "0 0 10 10", "90 0 10 10"},
    };
    Create(R"(<Node name="screen" anchor="center" size="400 200"/>)");
    // Runs a frame before it reads, so a switch of direction made just before has been laid out.
    const auto frame = [this] {
        Step();
        const Rect own = Named("it")->CanvasBounds();
        const Rect screen = Named("screen")->CanvasBounds();
        return fmt::format("{} {} {} {}", std::lround(own.min.x - screen.min.x), std::lround(screen.max.y - own.max.y),
                           std::lround(own.Width()), std::lround(own.Height()));
    };
    for (const auto& [xml, leftToRight, rightToLeft] : cases) {
        Node* placed = Create(xml, Named("screen"));
        EXPECT_EQ(frame(), leftToRight) << xml;
        Layout::SetRightToLeft(true);
        EXPECT_EQ(frame(), rightToLeft) << xml;
        // Switching back must give the first frame again, which fails if mirroring were written
        // into the node's own values and added up.
        Layout::SetRightToLeft(false);
        EXPECT_EQ(frame(), leftToRight) << xml;
        // The next case uses the name "it" again, so this one has to be gone before Named looks it
        // up.
        placed->DestroyNow();
    }
}

TEST_F(LayoutTest, PutsAMirroredNodeWhereItIsAskedToBe) {
    Node* screen = Create(R"(<Node size="400 200"><Node name="box" anchor="top-left" pivot="0.2 0.5" size="40"/>
        <Node name="kept" mirrors="false"><Node name="inner" anchor="left" size="10"/></Node></Node>)");
    Layout::SetRightToLeft(true);
    Step();
    Node& box = *Named("box");
    // The pivot mirrors too: 0.2 from the left becomes 0.8, so the rectangle starts at -0.8 * 40 =
    // -32.
    EXPECT_EQ(box.LocalRect(), Rect::FromSize({-32, -20}, {40, 40}));
    const Vec2 point = screen->LocalToCanvas({-150, 60});
    box.SetCanvasPosition(point);
    EXPECT_EQ(box.CanvasPosition(), point);
    // The anchored position is told as if nothing were mirrored. The corner used is the right one,
    // at 200, and the point at -150 lies 350 to its left, which reads as plus 350. Vertically it
    // is 60 - 100 = -40.
    EXPECT_EQ(box.AnchoredPosition(), (Vec2{350, -40}));

    // A copy keeps its side as the original does.
    const Node* copy = Named("kept")->Clone(screen);
    EXPECT_EQ(copy->Find("inner")->CanvasBounds(), Named("inner")->CanvasBounds());

    // A subtree that starts to mirror moves at once.
    Node& inner = *Named("inner");
    const float keptLeft = inner.CanvasBounds().min.x;
    Named("kept")->SetMirrors(true);
    // No frame runs in between. A node 10 wide goes from the left end of 400 to the right end, so
    // it moves by 390.
    EXPECT_EQ(inner.CanvasBounds().min.x, keptLeft + 390);
}

TEST_F(LayoutTest, FollowsChangesThroughNestedGroups) {
    // Both columns take their height from their content, so a change in "a" or "b" has to pass
    // through the inner one to reach the outer one.
    Node* outer = Create(R"(<Column anchor="top" width="100">
        <Column name="inner"><Node name="a" height="10"/><Paragraph name="b"/></Column></Column>)");
    const auto heightAfter = [&](auto change) {
        change();
        Step();
        return outer->Height();
    };
    // The steps build on one another and cannot be reordered. At a width of 100 the paragraph
    // needs one line, so 10 + 10 = 20; at 50 it needs two, so 10 + 20 = 30. A node of height 0
    // still keeps its spacing, 0 + 5 + 20 = 25, while an inactive or ignored one loses it, which
    // leaves 40 and later 20.
    EXPECT_EQ(heightAfter([] {}), 20);
    EXPECT_EQ(heightAfter([&] { outer->SetWidth(50); }), 30);
    EXPECT_EQ(heightAfter([&] { Named<Column>("inner").SetSpacing(5); }), 35);
    EXPECT_EQ(heightAfter([&] { Named("a")->SetSizeDelta({Named("a")->SizeDelta().x, 0}); }), 25);
    EXPECT_EQ(heightAfter([&] { Named("a")->Add<LayoutElement>()->SetPreferredHeight(40); }), 65);
    EXPECT_EQ(heightAfter([&] { Named("b")->SetActive(false); }), 40);
    EXPECT_EQ(heightAfter([&] { Named<LayoutElement>("a").SetIgnoreLayout(true); }), 0);
    EXPECT_EQ(heightAfter([&] { Named("b")->SetActive(true); }), 20);
    EXPECT_EQ(heightAfter([&] { Named("b")->Destroy(); }), 0);
}

TEST_F(LayoutTest, RebuildsHiddenNodesAtOnceAndFollowsALabel) {
    Node* dialog =
        Create(R"(<Column anchor="center" width="300" active="false"><Label name="text" literal="Hi"/></Column>)");
    Layout::Rebuild(*dialog);
    // The height is read without a frame in between and while the dialog is inactive, so Rebuild
    // must have finished the work by itself.
    const float oneLine = dialog->Height();
    EXPECT_GT(oneLine, 0);

    dialog->SetActive(true);
    Step();
    Named<Label>("text").SetText("A text that is far too long to stay on one line of this dialog");
    Step();
    // At least two lines are expected; 1.9 instead of 2 leaves some slack in the height of a line.
    EXPECT_GT(dialog->Height(), 1.9f * oneLine);
}

TEST_F(LayoutTest, LeavesUntouchedSubtreesAlone) {
    Create(
        R"(<Column><Column><Paragraph name="still"/></Column><Column><Node name="busy" height="5"/></Column></Column>)");
    Step();
    // The first layout has to measure the paragraph, so the count starts afterwards.
    Named<Paragraph>("still").measurings = 0;
    Named("busy")->SetHeight(50);
    // Several frames run, so a needless measuring that comes late is caught as well.
    Step(3);
    EXPECT_EQ(Named("busy")->Parent()->Height(), 50);
    EXPECT_EQ(Named<Paragraph>("still").measurings, 0);
}

} // namespace
} // namespace velmora
