/*
 * Drives lists, pagers, drawers and zoomable pictures with simulated fingers and checks where
 * things come to rest. The way a touch ends matters: a fling lets go at speed, a drag lets go at
 * rest, and a press held for some frames picks a cell up. Frames are stepped after a release
 * because snapping and sliding go on without the finger. Distances are chosen just on either side
 * of a threshold or far beyond a limit.
 */
#include "support/engine/WidgetTest.h"
#include "ui_kit/gestures/CellDragAndDrop.h"
#include "ui_kit/gestures/CellSnapper.h"
#include "ui_kit/gestures/ClickElseWhere.h"
#include "ui_kit/gestures/DoubleClickEvent.h"
#include "ui_kit/gestures/Draggable.h"
#include "ui_kit/gestures/DraggableAndPinchable.h"
#include "ui_kit/gestures/PinchableScrollRect.h"
#include "ui_kit/gestures/SwipeDetector.h"

namespace velmora {

class GesturesTest : public WidgetTest {
protected:
    std::string Order() const {
        std::string order;
        for (const Node* cell : Named("cells")->Children()) order += cell->name;
        return order;
    }

    void CreateList() {
        Create(R"(<ScrollView name="list" with="CellDragAndDrop" size="400 400">
                    <Column name="cells"><Box name="{index}" repeat="8" height="100"/></Column>
                  </ScrollView>)");
    }

    CellSnapper& CreatePager(const std::string& attributes) {
        Create(R"(<ScrollView name="pager" with="CellSnapper" direction="horizontal" size="200 200" )" + attributes +
               R"(><Row><Box repeat="4" width="200"/></Row></ScrollView>)");
        Step(30);
        return Named<CellSnapper>("pager");
    }

    Lifetime listener;
};

TEST_F(GesturesTest, AHeldCellIsDroppedWhereItWasDragged) {
    CreateList();
    fingers.Press(Named("0"));
    Step(40);
    // Down by 240 is 2.4 cells of 100, so the cell lands two places further on, between 2 and 3.
    fingers.Move({0, -240});
    fingers.Release();
    Step(30);
    EXPECT_EQ(Order(), "12034567");
    EXPECT_FLOAT_EQ(Named<ScrollView>("list").VerticalNormalizedPosition(), 1);
}

TEST_F(GesturesTest, AHeldCellThatNeverMovesIsPutBackAndTheListScrollsAgain) {
    CreateList();
    const Vec2 place = fingers.PointOn(Named("1"));
    fingers.Press(place + Vec2{80, 20});
    Step(40);
    // A held cell goes last among its siblings while a placeholder keeps its place, and Order
    // shows both.
    EXPECT_EQ(Order(), "0placeholder2345671");
    fingers.Release();
    Step();
    EXPECT_EQ(Order(), "01234567");
    EXPECT_LT(Distance(Named("1")->CanvasPosition(), place), 1);

    // The end of a plain drag finds no cell to drop.
    fingers.Drag(Named("3"), {0, 200});
    EXPECT_EQ(Order(), "01234567");
    EXPECT_LT(Named<ScrollView>("list").VerticalNormalizedPosition(), 0.7f);
}

TEST_F(GesturesTest, APagerTurnsOnceADragHasCoveredAFifth) {
    CellSnapper& pager = CreatePager(R"(inertia="false")");
    const Vec2 middle = pager.node->CanvasPosition();
    // A fifth of a page of 200 is 40: a fling of 30 falls back, one of 70 turns the page, and 150
    // to the right on page 0 has nowhere to go. Each fling starts from the page where the one
    // before it ended.
    for (const auto& [distance, page] : {std::pair{-30.0f, 0}, {-70, 1}, {70, 0}, {150, 0}}) {
        fingers.Fling(middle, {distance, 0});
        Step(30);
        EXPECT_EQ(pager.index, page) << distance;
        EXPECT_NEAR(pager.SnapTarget()->CanvasPosition().x, middle.x, 0.01f);
    }
    // With no speed at release the nearest page decides: 70 is less than half of 200.
    fingers.Drag(middle, {-70, 0});
    Step(30);
    EXPECT_EQ(pager.index, 0) << "a finger at rest goes to the nearest";
}

TEST_F(GesturesTest, AWheelFlungPastItsEndComesBackAndKeepsAChoiceMadeWhileHidden) {
    CellSnapper& pager = CreatePager("");
    fingers.Fling(pager.node, {-380, 0});
    Step(40);
    EXPECT_FALSE(pager.IsSnapping());
    pager.Next();
    EXPECT_EQ(pager.index, 3);

    pager.SetActive(false);
    // The choice is made while the pager is inactive, so it has to be kept and carried out once
    // the pager is active again.
    pager.DirectlySelectChildByIndex(1);
    pager.SetActive(true);
    Step(30);
    EXPECT_EQ(pager.index, 1);
    EXPECT_NEAR(pager.SnapTarget()->CanvasPosition().x, pager.node->CanvasPosition().x, 0.01f);
}

TEST_F(GesturesTest, ADrawerWithSwappedBoundsGathersSpeedReversesAndFinishesADrag) {
    Node* panel =
        Create(R"(<Box controller="Draggable" size="200" y="500" direction="vertical" startPosition="500"/>)");
    Draggable& drawer = *panel->Get<Draggable>();
    std::string rests;
    drawer.onStart.Connect(listener, [&] { rests += "start "; });
    drawer.onEnd.Connect(listener, [&] { rests += "end "; });

    drawer.GoForward();
    Step(10);
    // The drawer gathers one unit of speed a frame: 1 + 2 + ... + 10 = 55.
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 500 - 55);
    // The run turns back before it reaches the end, so start is the first rest noted. The later
    // drag covers only 60 of the 500, and the drawer has to go the rest of the way to 0 by itself.
    drawer.Switch();
    Step(40);
    fingers.Drag(panel, {0, -60});
    Step(40);
    EXPECT_EQ(rests, "start end ");
    EXPECT_EQ(panel->AnchoredPosition().y, 0);
    EXPECT_EQ(drawer.state, Draggable::State::End);
}

TEST_F(GesturesTest, APinchZoomsAboutTheFingersAndPansOnlyOnceBothHaveLifted) {
    Node* view = Create(
        R"(<PinchableScrollRect direction="both" size="400"><Box name="map" size="800"/></PinchableScrollRect>)");
    Step();
    Node* map = Named("map");
    const Vec2 between = view->CanvasPosition() + Vec2{60, 0};
    const Vec2 spot = map->CanvasToLocal(between) - map->LocalRect().min;
    fingers.Press(between - Vec2{20, 0}, 0);
    fingers.Press(between + Vec2{20, 0}, 1);
    fingers.Move({300, 0}, 10, 1);
    Step(90);
    EXPECT_NEAR(map->Scale().x, 4.5f, 0.01f);
    fingers.Release(1);
    // One finger of the pinch is still down, so this move must not pan. The spot that lay between
    // the fingers at first stays there, although spreading one of them by 300 has shifted their
    // middle by 150.
    fingers.Move({0, 100});
    EXPECT_LT(Distance(map->LocalToCanvas(spot + map->LocalRect().min), between), 1);
    fingers.Release();
    view->Get<PinchableScrollRect>()->ResetContentScale();
    EXPECT_EQ(map->Scale().x, 1);
}

TEST_F(GesturesTest, APictureLargerThanItsFrameIsDraggedSmoothlyAndKeepsItCovered) {
    Create(R"(<Node size="200"><Box name="picture" with="DraggableAndPinchable" size="400"/></Node>)");
    Step();
    const Vec2 middle = Screen::CanvasSize() / 2;
    fingers.Drag(middle, {-150, 0});
    EXPECT_NEAR(Named("picture")->AnchoredPosition().x, -140, 20);
    fingers.Drag(middle, {-300, -300});
    // A picture of 400 in a frame of 200 can go at most 200 to the left. Dragged down as well, it
    // would uncover the top of the frame, so y stays 0.
    EXPECT_EQ(Named("picture")->AnchoredPosition(), (Vec2{-200, 0}));
}

TEST_F(GesturesTest, DetectorsTellTapsSwipesAndPressesElsewhereApart) {
    Node* pad =
        Create(R"(<Node size="300" with="DoubleClickEvent SwipeDetector ClickElseWhere" minSpaceForTrigger="50"/>)");
    std::string heard;
    pad->Get<DoubleClickEvent>()->doubleTap.Connect(listener, [&] { heard += "double "; });
    pad->Get<SwipeDetector>()->AddActionOnLeftSwipeFinish({listener, [&] { heard += "left "; }});
    pad->Get<ClickElseWhere>()->onClickElseWhere.Connect(listener, [&] { heard += "elsewhere"; });
    // Three taps make one double tap: the third begins a new count. Of the two drags below, 40 is
    // short of the 50 that a swipe needs and 60 is enough.
    for (int tap = 0; tap < 3; ++tap) fingers.Tap(pad);
    fingers.Drag(pad, {-40, 0});
    fingers.Drag(pad, {-60, 0});
    fingers.Tap(Vec2{10, 10});
    Step(3);
    EXPECT_EQ(heard, "double left elsewhere");
}

} // namespace velmora
