/*
 * Drives a list that creates views just for the records in sight, with the fixture itself as the
 * delegate that supplies them. Each request for a cell is noted in a vector, and AskedInNextFrame
 * runs a frame and hands over what was noted since the last time. The tests compare those indices
 * with the scroll position, and also reload, empty or destroy the list while it is asking. With a
 * cell every 100 units, index i starts at 100 * i.
 */
#include "engine/ui/scroll/RecyclingScroller.h"

#include <gmock/gmock.h>

#include "engine/ui/layout/Layout.h"
#include "support/engine/WidgetTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// A view of 300 onto cells of 90 with gaps of 10, of which every fifth is of another template.
class RecyclingScrollerTest : public WidgetTest, public ScrollerDelegate {
protected:
    void Open(const std::string& direction = "vertical", bool growsUpward = false) {
        scroller = Create("<RecyclingScroller size='300' spacing='10' direction='" + direction + "' growsUpward='" +
                          (growsUpward ? "true" : "false") + R"('>
            <CellView name="row"/><CellView name="title"/></RecyclingScroller>)")
                       ->Get<RecyclingScroller>();
        row = &Named<CellView>("row");
        title = &Named<CellView>("title");
        // The delegate is tied to the lifetime: once that is renewed, the list no longer calls the
        // fixture.
        scroller->SetDelegate(&lifetime, this);
    }

    std::vector<int> AskedInNextFrame() {
        Step();
        // Taking the vector and leaving an empty one in its place keeps each answer to the
        // requests of its own frame.
        return std::exchange(asked, {});
    }

    int GetNumberOfCells(RecyclingScroller&) override { return count; }
    float GetCellViewSize(RecyclingScroller&, int) override { return 90; }
    CellView* GetCellView(RecyclingScroller& list, int dataIndex, int) override {
        // Noted before anything else, so the request counts even when the hook below clears or
        // destroys the list.
        asked.push_back(dataIndex);
        CellView* cell = list.GetCellView(dataIndex % 5 == 0 ? title : row);
        // Runs after the view was taken from the list and before it is returned, so the list can
        // get back a cell that its own reload or clearing has already dealt with.
        if (whileAsked) whileAsked(dataIndex);
        return cell;
    }

    Lifetime lifetime;
    Ref<RecyclingScroller> scroller;
    Ref<CellView> row;
    Ref<CellView> title;
    int count = 1000;
    std::vector<int> asked;
    std::function<void(int)> whileAsked;
};

TEST_F(RecyclingScrollerTest, AsksOnlyForCellsThatComeIntoViewAndReusesThem) {
    Open();
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(0, 1, 2));
    scroller->SetScrollPosition(150);
    // The view now covers 150 to 450. Cells 1 and 2 are still in it and are not asked for again, 3
    // and 4 come in, and cell 0, which ended at 90, has left.
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(3, 4));
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(0), nullptr);

    fingers.Fling(scroller->node, {0, 600});
    RunFor(4);
    // At most four cells can touch a view of 300, so this leaves room for one spare view, however
    // far the fling went.
    EXPECT_LE(scroller->Content()->ChildCount(), 5);
    for (const CellView* cell : scroller->ActiveCellViews()) {
        EXPECT_EQ(cell->node->name, cell->dataIndex % 5 == 0 ? "title" : "row");
        EXPECT_EQ(cell->node->Size(), (Vec2{300, 90}));
        EXPECT_NEAR(scroller->node->CanvasBounds().max.y - cell->node->CanvasBounds().max.y,
                    cell->dataIndex * 100.0 - scroller->ScrollPosition(), 0.01);
    }
}

TEST_F(RecyclingScrollerTest, AReloadThatIsPutBackNeverShowsWhereItWent) {
    Open("horizontal");
    scroller->ReloadData(1);
    // The end of the list: 1000 * 100 less the last gap of 10 makes 99,990, minus the view of 300.
    EXPECT_EQ(scroller->ScrollPosition(), 99'690);
    scroller->SetScrollPosition(500);
    // None of the cells near the end were asked for, so neither the reload nor the new position
    // may fill the view before the frame does.
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(5, 6, 7));
    EXPECT_EQ(scroller->GetCellViewAtDataIndex(5)->node->CanvasBounds().min.x, scroller->node->CanvasBounds().min.x);

    scroller->SetVelocity({-60, 0});
    scroller->ReloadInPlace();
    EXPECT_EQ(scroller->Velocity().x, -60);
    EXPECT_EQ(scroller->ScrollPosition(), 500);
    count = 2;
    scroller->ReloadInPlace();
    // Two cells take 190, less than the view, so the old position of 500 can no longer be held.
    EXPECT_EQ(scroller->ScrollPosition(), 0);
}

TEST_F(RecyclingScrollerTest, MayBeChangedFromInsideTheDelegate) {
    count = 2;
    whileAsked = [&](int index) {
        // Fires at index 1 while the count is 2. The count is then 12 and the list starts over,
        // but it stops at index 2 and never gets to 11, so the hook runs once.
        if (index != count - 1) return;
        count += 10;
        scroller->ReloadInPlace();
    };
    Open();
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(0, 1, 0, 1, 2));
    // Five requests end in three views: those handed out before the inner reload are used again.
    EXPECT_EQ(scroller->node->GetAllInChildren<CellView>().size(), 3u);

    whileAsked = [&](int) { scroller->ClearAll(); };
    scroller->ReloadData();
    // The list must stop after the request during which it was cleared and not go on with its old
    // range.
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(0));
    EXPECT_EQ(scroller->Content()->ChildCount(), 0);

    whileAsked = [&](int) { scroller->node->DestroyNow(); };
    scroller->ReloadData();
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(0));
}

TEST_F(RecyclingScrollerTest, OutlivesItsRecordsAndItsDelegate) {
    Open();
    AskedInNextFrame();
    count = 0;
    // No reload announces that the records are gone, so the list has to notice the new count
    // before it asks for anything.
    scroller->SetScrollPosition(1000);
    EXPECT_THAT(AskedInNextFrame(), ElementsAre());
    count = 50;
    lifetime.Renew();
    scroller->ReloadData();
    EXPECT_THAT(AskedInNextFrame(), ElementsAre());
}

// A hidden list is not filled, so the cells of one that is emptied while hidden would keep what they show.
TEST_F(RecyclingScrollerTest, AnEmptiedListKeepsNoCellsEvenWhileHidden) {
    Open();
    AskedInNextFrame();
    scroller->SetScrollPosition(400);
    AskedInNextFrame();
    // At 400 the cells 4, 5 and 6 need two rows and one title, just as 0, 1 and 2 did, so the same
    // three views serve again and none is spare.
    ASSERT_EQ(scroller->Content()->ChildCount(), 3);

    scroller->node->SetActive(false);
    count = 0;
    scroller->ReloadData();
    Step();
    EXPECT_EQ(scroller->Content()->ChildCount(), 0);

    count = 1000;
    scroller->node->SetActive(true);
    scroller->ReloadData();
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(0, 1, 2));
    EXPECT_EQ(scroller->Content()->ChildCount(), 3);
}

TEST_F(RecyclingScrollerTest, JumpsToACell) {
    Open();
    // An index beyond the last cell leads to the end of the list.
    scroller->JumpToDataIndex(5000);
    EXPECT_EQ(scroller->NormalizedScrollPosition(), 1);

    bool hasArrived = false;
    scroller->JumpToDataIndex(
        10, {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .seconds = 0.5f, .onComplete = {&lifetime, [&] {
                                                                                             hasArrived = true;
                                                                                         }}});
    RunFor(0.25);
    EXPECT_NEAR(scroller->NormalizedScrollPosition(), 0.5, 0.1);
    RunFor(0.3);
    EXPECT_TRUE(hasArrived);
    // Cell 10 starts at 1000. Its middle, 45 further on, comes to the middle of the view, 150 from
    // its start: 1000 + 45 - 150 = 895.
    EXPECT_EQ(scroller->ScrollPosition(), 895);
}

TEST_F(RecyclingScrollerTest, ASidewaysListRunsFromTheRightInARightToLeftLanguage) {
    Layout::SetRightToLeft(true);
    Open("horizontal");
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(0, 1, 2));
    const Rect view = scroller->node->CanvasBounds();
    EXPECT_NEAR(scroller->GetCellViewAtDataIndex(0)->node->CanvasBounds().max.x, view.max.x, 0.01);
    scroller->SetScrollPosition(150);
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(3, 4));
    // Cell 2 covers 200 to 290 along the list. With 150 scrolled away it ends 140 from the right
    // edge.
    EXPECT_NEAR(scroller->GetCellViewAtDataIndex(2)->node->CanvasBounds().min.x, view.max.x - 140, 0.01);
}

// A chat: a short list stands at the bottom, a new row at the end stays in view while the end was, and older rows
// come in above without moving what is read.
TEST_F(RecyclingScrollerTest, AListThatGrowsUpwardKeepsItsEndInView) {
    count = 2;
    Open("vertical", true);
    const Rect view = scroller->node->CanvasBounds();
    const auto top = [&](int index) { return scroller->GetCellViewAtDataIndex(index)->node->CanvasBounds().max.y; };
    const auto bottom = [&](int index) { return scroller->GetCellViewAtDataIndex(index)->node->CanvasBounds().min.y; };
    EXPECT_THAT(AskedInNextFrame(), ElementsAre(0, 1));
    // The two cells take 190 of 300, and the free space lies above them.
    EXPECT_NEAR(bottom(1), view.min.y, 0.01);

    count = 1000;
    scroller->ReloadData(1);
    EXPECT_TRUE(scroller->IsAtEnd());
    // No frame runs from here on, so the lookup by index must find cells that match the current
    // position right away.
    EXPECT_NEAR(bottom(999), view.min.y, 0.01);
    count = 1001;
    scroller->ReloadInPlace(ListEnd::End);
    EXPECT_NEAR(bottom(1000), view.min.y, 0.01);
    EXPECT_EQ(scroller->NormalizedScrollPosition(), 1);

    scroller->SetScrollPosition(500);
    scroller->SetVelocity({0, 60});
    const float reading = top(5);
    count = 1021;
    // The list was not at its end, so the reload counts from there: 20 more cells make the old
    // cell 5 the new 25, and the position grows by 20 * 100 to 2500 while the picture and the
    // speed stay the same.
    scroller->ReloadInPlace(ListEnd::End);
    EXPECT_NEAR(top(25), reading, 0.01);
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 2500);
    EXPECT_EQ(scroller->Velocity().y, 60);
    count = 1030;
    // Counted from the start, cell 25 keeps its index, so the 9 new cells change nothing in view.
    scroller->ReloadInPlace(ListEnd::Start);
    EXPECT_NEAR(top(25), reading, 0.01);
    scroller->JumpToDataIndex(30, {.useSpacing = false});
    EXPECT_NEAR(top(30), view.max.y, 0.01);

    count = 3;
    scroller->ReloadInPlace(ListEnd::End);
    EXPECT_EQ(scroller->ScrollPosition(), 0);
    EXPECT_NEAR(bottom(2), view.min.y, 0.01);
}

} // namespace
} // namespace velmora
