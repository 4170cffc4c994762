/*
 * Feeds numbers to recycled lists, scrolls them and answers their page requests by hand, checking
 * which rows show, what a tap reports and how many requests were sent. The fixture's list has
 * three buttons to a row and names each button after its number, while the chat test builds its
 * own list with one button to a row. Scrolling is followed by frames, in which rows are filled
 * again and further pages asked for.
 */
#include <numeric>

#include "engine/ui/controls/Button.h"
#include "support/ui_kit/KitTest.h"
#include "ui_kit/lists/PagedList.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

class ListsTest : public KitTest {
protected:
    ListsTest() {
        const Ref view = Create<ListView>(R"(<Use template="Kit/Lists/List" height="500" spacing="0" padding="0">
            <CellView name="cellTemplate" height="100" with="Row"><Button width="200" repeat="3"/></CellView></Use>)");
        list.Initiate<Button>(view, [](Button& button, int number) { button.node->name = std::to_string(number); });
    }

    static std::vector<int> Numbers(int first, int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }

    void Load() {
        list.Load("numbers", {}, [](const Json& answer) {
            // The true promises a further page whatever the answer holds, and the check that an
            // empty page ends the list relies on it.
            return ListPage<int>{Numbers(answer.TryGetInt("from"), answer.TryGetInt("count")), true};
        });
    }

    void ScrollTo(float position) {
        list.scroller->SetScrollPosition(position);
        Step(2);
    }

    PagedList<int> list;
};

TEST_F(ListsTest, AReusedViewGivesItsPresentRecordAndAShortRowHidesTheRest) {
    std::vector<int> tapped;
    list.onClick.Connect(owner, [&](int number) { tapped.push_back(number); });
    list.Show(Numbers(0, 100));
    ScrollTo(0);
    ScrollTo(10000);
    // At three to a row, 100 records take 34 rows, so the row at index 33 holds record 99 alone
    // and its other two buttons are hidden.
    const Node* lastRow = list.scroller->GetCellViewAtDataIndex(33)->node;
    EXPECT_EQ(lastRow->GetAllInChildren<Button>().size(), 1u);
    fingers.Tap(lastRow->Child(0));

    list.ClearData();
    fingers.Tap(lastRow->Child(0));
    EXPECT_EQ(tapped, std::vector{99}) << "a record that has gone is not tapped";
}

TEST_F(ListsTest, NewRecordsKeepThePlaceAndTheFling) {
    list.Show(Numbers(0, 300));
    ScrollTo(700);
    list.scroller->SetVelocity({0, 900});
    list.Append(Numbers(300, 30));
    EXPECT_FLOAT_EQ(list.scroller->ScrollPosition(), 700);
    EXPECT_FLOAT_EQ(list.scroller->Velocity().y, 900);
}

TEST_F(ListsTest, PagesComeOneAtATimeAndARefusedOneIsAskedForAgain) {
    Load();
    EXPECT_TRUE(IsShown("goListLoading"));
    Answer("numbers", R"({"count": 60})");
    ScrollTo(0);
    EXPECT_EQ(http.sent.size(), 1u);

    ScrollTo(10000);
    EXPECT_TRUE(IsShown("goLoadingMore"));
    Answer("numbers", R"({"status": "0", "message": "Busy"})");
    Step(5);
    // The list still stands at its end, yet five frames bring no new request. The refused page is
    // asked for only after scrolling away and back, and again as page 2.
    EXPECT_EQ(http.sent.size(), 2u);
    EXPECT_FALSE(IsShown("goLoadingMore"));

    ScrollTo(0);
    ScrollTo(10000);
    EXPECT_EQ(http.Waiting("numbers").Field("page"), "2");
    Answer("numbers", R"({"count": 0})");
    Step(5);
    EXPECT_EQ(http.sent.size(), 3u) << "an empty page ends the list, whatever it promises";
}

TEST_F(ListsTest, LoadingAgainDropsTheAnswerUnderWay) {
    Load();
    Load();
    // This answers the first request, which the second Load has made void: its 60 records must not
    // appear, and the list goes on waiting.
    Answer("numbers", R"({"count": 60})");
    EXPECT_TRUE(list.data.empty());
    EXPECT_TRUE(IsShown("goListLoading"));
    Answer("numbers", R"({"count": 0})");
    EXPECT_TRUE(IsShown("goListEmpty"));
}

TEST_F(ListsTest, AChatShowsItsNewestAtTheBottomAndOlderPagesAboveTheReader) {
    const Ref view = Create<ListView>(R"(<Use template="Kit/Lists/List" height="500" spacing="0" padding="0"
        growsUpward="true"><CellView name="cellTemplate" height="100" with="Button"/></Use>)");
    RecycledListController<int> chat;
    chat.Initiate<Button>(view, [](Button& button, int number) { button.node->name = std::to_string(number); });
    const Ref scroller = chat.scroller;
    chat.Show(Numbers(0, 20));
    EXPECT_TRUE(scroller->IsAtEnd());
    chat.Append({20});
    Step();
    EXPECT_TRUE(scroller->IsAtEnd());
    EXPECT_NEAR(scroller->GetCellViewAtDataIndex(20)->node->CanvasBounds().min.y, view->node->CanvasBounds().min.y,
                0.01);

    scroller->SetScrollPosition(300);
    chat.Append({21});
    // A reader who has scrolled up is not carried to the new row, unlike one who was at the end.
    EXPECT_FLOAT_EQ(scroller->ScrollPosition(), 300);
    chat.SetLoading(true);
    // Ten rows put in front turn index 4 into 14. The edge is read with loading already switched
    // on, because Prepend switches it off as well and the row must hold still through both
    // changes.
    const float reading = scroller->GetCellViewAtDataIndex(4)->node->CanvasBounds().max.y;
    chat.Prepend(Numbers(-10, 10));
    EXPECT_EQ(chat.data.front(), -10);
    EXPECT_NEAR(scroller->GetCellViewAtDataIndex(14)->node->CanvasBounds().max.y, reading, 0.01);
    EXPECT_FALSE(chat.IsLoading());

    chat.SetLoading(true);
    Step();
    const Node& spinner = *view->node->Find("goLoadingMore");
    EXPECT_GT(spinner.CanvasBounds().min.y, view->node->CanvasBounds().Center().y) << "older rows load at the top";
}

} // namespace velmora
