/*
 * Exercises reward rows, price bubbles, tabs, scrolling, a pulse and the rewards drawer, each
 * built from a scrap of markup and driven over simulated time. Callbacks made with Note add their
 * letter to the fixture's heard text, so one comparison shows both how often and in what order
 * they ran. Many checks are taken in the middle of an animation, so the run times before them add
 * up and cannot be changed one at a time.
 */
#include "support/ui_kit/KitTest.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/gestures/ScrollToObject.h"
#include "ui_kit/prices/PriceBubbles.h"
#include "ui_kit/rewards/RewardElement.h"
#include "ui_kit/rewards/RewardsDrawer.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/tabs/UnderlineTab.h"

namespace velmora {

using SharedPiecesTest = KitTest;

TEST(EventRewardData, AReadRewardKeepsItsProgressAndKnowsWhetherItIsOwned) {
    // Numbers are accepted both as text ("4", "3") and as plain numbers (1, 3). One owned out of
    // three is progress only, so the reward does not count as collected.
    const EventItemThumbData dress = EventItemThumbData::Parse(
        Json::Parse(R"({"id": "4", "type": "clothes", "thumb": "a.png", "color": "3", "numOwned": 1, "numAll": 3})"));
    EXPECT_EQ(dress.id, 4);
    EXPECT_EQ(dress.color, 3);
    EXPECT_EQ(dress.collected, 1);
    EXPECT_EQ(dress.neededToCollect, 3);
    EXPECT_FALSE(dress.isCollected);
    for (const char* owned : {R"({"owned": "True"})", R"({"owned": "true"})", R"({"completed": "1"})"}) {
        EXPECT_TRUE(EventItemThumbData::Parse(Json::Parse(owned)).isCollected) << owned;
    }
    // An empty colour must not stop the parsing, and "False" is read as a word, not as true for
    // being non-empty text.
    EXPECT_FALSE(EventItemThumbData::Parse(Json::Parse(R"({"owned": "False", "color": ""})")).isCollected);
}

TEST_F(SharedPiecesTest, APulseGrowsAlongItsCurvePausesBetweenAndIsStoppedAtTheSizeItWants) {
    const Ref pulse = Create<PulseEffect>(R"(<Box size="100" with="PulseEffect" BetweenTime="0.5"/>)");
    RunFor(0.5);
    EXPECT_NEAR(pulse->node->Scale().x, 1, 0.05) << "halfway along the straight line from 0 to 2";
    // The pulse has now run 1.1 s. Growing from 0 to 2 takes 1 s, so this is 0.1 s into the 0.5 s
    // pause, and the check 0.2 s later still falls inside it.
    RunFor(0.6);
    const float paused = pulse->node->Scale().x;
    RunFor(0.2);
    EXPECT_EQ(pulse->node->Scale().x, paused);
    // At 1.8 s the next pulse is 0.3 s old, which puts the scale near 0.6, so it has started again
    // from the small end.
    RunFor(0.5);
    EXPECT_LT(pulse->node->Scale().x, 1);
    pulse->SetEnabled(false);
    const float left = pulse->node->Scale().x;
    RunFor(0.3);
    EXPECT_EQ(pulse->node->Scale().x, left) << "switched off, it stays as it was";
    // Disabling alone freezes the scale wherever it was; ending the pulse puts it back to 1, even
    // while the effect is disabled.
    pulse->SetPulsing(false);
    EXPECT_EQ(pulse->node->Scale().x, 1);
}

TEST_F(SharedPiecesTest, ARewardRowWritesItsAmountAndRunsItsRewardOnceUntilItIsShownAgain) {
    const Ref row = Create<RewardElement>(R"(<Use template="Kit/Rewards/RewardElement"/>)");
    // With a target of 0 the text is a plain gain, "+5"; with a target above 0 it becomes
    // progress, "3/10".
    row->SetRewardText(5, 0);
    EXPECT_EQ(row->txtAmount->Text(), "+5");
    row->SetRewardText(3, 10);
    EXPECT_EQ(row->txtAmount->Text(), "3/10");
    row->SetAdAmount(0);
    EXPECT_FALSE(row->node->Find("goAdOption")->IsActive());
    row->SetAdAmount(20);
    EXPECT_TRUE(row->node->Find("goAdOption")->IsActive());

    row->RewardAction = Note('r');
    // The texts written above do not set an amount to give, so this transition ends without
    // running the action.
    row->PlayTransition(0.2f, 0.3f);
    RunFor(1);
    EXPECT_EQ(heard, "") << "nothing to give";
    row->SetRewardAmount(40);
    row->PlayTransition(0.2f, 0.3f);
    // 0.1 s is shorter than either time passed to the transition, so the action cannot have run
    // yet.
    RunFor(0.1);
    EXPECT_EQ(heard, "") << "it waits for its turn";
    RunFor(1);
    // A transition and a direct trigger share one run: after both, a single "r" is heard.
    row->TriggerRewardAction();
    EXPECT_EQ(heard, "r");
    EXPECT_EQ(row->content->Alpha(), 1);
    // Hiding and showing the row arms the action again, which is why the next trigger adds a
    // second "r".
    row->node->SetActive(false);
    row->node->SetActive(true);
    row->TriggerRewardAction();
    EXPECT_EQ(heard, "rr");
}

TEST_F(SharedPiecesTest, ATargetIsShownFirstAndTheAmountRollsUpWithoutGoingDown) {
    const Ref row = Create<RewardElement>(R"(<Use template="Kit/Rewards/RewardElement"/>)");
    std::vector<int> amounts;
    // The three times add up to 0.7 s. The check at 0.15 s still finds the starting amount beside
    // the target, and the 60 frames that follow are enough to reach 9.
    row->StartRoutine(row->AnimateTargetProgress(4, 9, 10, 0.1f, 0.1f, 0.5f));
    RunFor(0.15);
    EXPECT_EQ(row->txtAmount->Text(), "4/10");
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // The amount is sampled on every frame, because a dip in the middle of the roll would not
        // show in the final text.
        amounts.push_back(row->RewardAmount());
    }
    EXPECT_TRUE(std::ranges::is_sorted(amounts));
    EXPECT_EQ(row->txtAmount->Text(), "9/10");
}

TEST_F(SharedPiecesTest, ATapOnARowRunsItsActionOnceUnlessItIsPersistent) {
    const Ref row = Create<RewardElement>(R"(<Use template="Kit/Rewards/RewardElement"/>)");
    row->OnPressAction = Note('p');
    row->OnPress();
    row->OnPress();
    // The first action was used up by one press. A new one is set here, and the persistent press
    // runs it both times.
    row->OnPressAction = Note('q');
    row->OnPressPersistent();
    row->OnPressPersistent();
    EXPECT_EQ(heard, "pqq");
}

TEST_F(SharedPiecesTest, OneBubbleIsChosenAtATimeAndPacksFillThemInOrder) {
    const Ref packs = Create<PriceBubbles>(R"(<Row controller="PriceBubbles" bubbles="a b c">
        <Use template="Kit/Prices/PriceBubble" name="a"/><Use template="Kit/Prices/PriceBubble" name="b"/>
        <Use template="Kit/Prices/PriceBubble" name="c"/></Row>)");
    // Packs are given here as an object with keys and in the next test as an array; either way
    // they go to the bubbles in order. There are two packs for three bubbles.
    packs->PopulateData(Json::Parse(R"({"x": {"amount": 5, "price": {"currency": "3", "amount": 20}},
                                         "y": {"amount": 12, "price": {"currency": "2", "amount": 45}}})"));
    EXPECT_EQ(packs->bubbles[1]->buyAmount, 12);
    EXPECT_TRUE(packs->bubbles[1]->node->Find("emeraldsCurrency")->IsActive());
    EXPECT_FALSE(packs->bubbles[1]->node->Find("diamondsCurrency")->IsActive());
    EXPECT_FALSE(packs->SelectedPrice());

    // Tapping the second bubble must also release the first, so the selected price is 45 and not
    // 20.
    fingers.Tap(packs->bubbles[0]->node);
    fingers.Tap(packs->bubbles[1]->node);
    EXPECT_FALSE(packs->bubbles[0]->IsHighlighted());
    EXPECT_TRUE(packs->bubbles[1]->node->Find("highlightObject")->IsActive());
    EXPECT_EQ(packs->SelectedPrice()->amount, 45);
    packs->SetDefaultState();
    EXPECT_FALSE(packs->bubbles[1]->IsHighlighted());
    EXPECT_FALSE(packs->SelectedPrice());
}

TEST_F(SharedPiecesTest, BubblesBeyondAShorterListAreHiddenAndCannotBeChosen) {
    const Ref packs = Create<PriceBubbles>(R"(<Row controller="PriceBubbles" bubbles="a b">
        <Use template="Kit/Prices/PriceBubble" name="a"/><Use template="Kit/Prices/PriceBubble" name="b"/></Row>)");
    packs->PopulateData(Json::Parse(R"([{"amount": 5, "price": {"currency": "3", "amount": 20}},
                                        {"amount": 12, "price": {"currency": "2", "amount": 45}}])"));
    packs->PopulateData(Json::Parse(R"([{"amount": 3, "price": {"currency": "2", "amount": 9}}])"));
    EXPECT_TRUE(packs->bubbles[0]->node->IsActive());
    EXPECT_FALSE(packs->bubbles[1]->node->IsActive()) << "it would sell the other list's pack of 12";
    // Selecting directly, without a tap, shows that the refusal lies in the selection itself and
    // not just in the bubble being hidden from fingers.
    packs->SelectBubble(packs->bubbles[1]);
    EXPECT_FALSE(packs->SelectedPrice());

    // A longer list brings the hidden bubble back with the new pack's amount, 2, and not the 12 it
    // held at first.
    packs->PopulateData(Json::Parse(R"([{"amount": 1, "price": {"currency": "2", "amount": 4}},
                                        {"amount": 2, "price": {"currency": "2", "amount": 7}}])"));
    EXPECT_TRUE(packs->bubbles[1]->node->IsActive());
    EXPECT_EQ(packs->bubbles[1]->buyAmount, 2);
}

TEST_F(SharedPiecesTest, AnUnderlinedTabShowsItsStateAndAMarkerMovesInTheTimeItIsGiven) {
    const Ref bar = Create<CutoutTabSelection>(R"(<Row size="600 88">
        <Use template="Kit/Tabs/UnderlineTab" name="tab" literal="One" type="0"/>
        <Use template="Kit/Tabs/UnderlineTab" name="tab" literal="Two" type="2"/>
        <Box name="marker" size="10 4" ignoreLayout="true" anchor="bottom-left" pivot="0.5 0" controller="CutoutTabSelection"
             tabOffsetX="1"/></Row>)");
    // Create returns the marker's controller, so the tabs are reached through its parent.
    Node* row = bar->node->Parent();
    auto* second = row->Child(1)->Get<UnderlineTab>();
    second->SetSelected(true);
    EXPECT_TRUE(second->node->Find("goUnderline")->IsActive());
    // The index is the tab's place in the row, while the type is the text from the markup, so the
    // two may differ.
    EXPECT_EQ(second->Index(), 1);
    EXPECT_EQ(second->type, "2");
    second->SetSelected(false);
    EXPECT_FALSE(second->node->Find("goUnderline")->IsActive());

    RunFor(0.1);
    const float start = bar->node->CanvasBounds().Center().x;
    const float target = second->node->CanvasBounds().Center().x;
    bar->MoveTabSelection(second->node, 0.5f);
    // 0.2 s of a 0.5 s move leaves the marker nearer to the tab than at the start but not yet
    // there; a marker that jumped would fail the first of the two checks.
    RunFor(0.2);
    const float halfway = bar->node->CanvasBounds().Center().x;
    EXPECT_GT(std::abs(halfway - target), 1);
    EXPECT_LT(std::abs(halfway - target), std::abs(start - target));
    RunFor(0.4);
    EXPECT_NEAR(bar->node->CanvasBounds().Center().x, second->node->CanvasBounds().Center().x, 0.01);
    // The marker also takes the tab's width, having started 10 wide.
    EXPECT_NEAR(bar->node->Width(), second->node->Width(), 0.01);
}

TEST_F(SharedPiecesTest, AScrollBringsARowToTheMiddleAndEndsWhereItWasGoing) {
    const Ref mover = Create<ScrollToObject>(R"(<ScrollView size="400 400" with="ScrollToObject">
        <Column><Box repeat="20" name="row{index}" height="100"/></Column></ScrollView>)");
    auto& view = *mover->node->Get<ScrollView>();
    RunFor(0.1);
    const Node& tenth = *mover->node->Find("row9");
    const float middle = ScrollToObject::GetVertNormilizedPositionOfObjectRelativeToScrollContent(view, tenth);
    // Twenty rows of 100 make 2000, and a view of 400 leaves 1600 to scroll. The row's centre at
    // 1050, less half the view, gives 850 / 1600, about 0.53.
    EXPECT_NEAR(middle, (1050 - 200) / 1600.0f, 0.001) << "950 from the top is 1050 from the bottom";
    // The last row's centre is 50 from the bottom, so the result is (50 - 200) / 1600, below 0:
    // the calculation does not clamp.
    EXPECT_LT(
        ScrollToObject::GetVertNormilizedPositionOfObjectRelativeToScrollContent(view, *mover->node->Find("row19")), 0);

    mover->MoveScrollerFromTo(1, middle, 0.3f);
    RunFor(0.1);
    EXPECT_GT(view.VerticalNormalizedPosition(), middle + 0.01);
    // The first row works out at 1750 / 1600, above 1, yet the view must stand at exactly 1.
    // Waiting 0.5 s outlasts the 0.3 s move, so one still running would show.
    mover->SetNormalizedPositionToObject(*mover->node->Find("row0"));
    RunFor(0.5);
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1) << "a jump stops the move under way";
    mover->ScrollToVerticalNormalized(middle, 0.25f);
    RunFor(0.5);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), middle, 0.001);
    EXPECT_NEAR(tenth.CanvasBounds().Center().y, mover->node->CanvasBounds().Center().y, 0.5);
}

TEST_F(SharedPiecesTest, TheDrawersBlockerLiesBehindItOnlyWhileItIsOutAndATapThereSendsItBack) {
    const Ref drawer = Create<RewardsDrawer>(R"(<Node size="768 1366"><Use template="Kit/Rewards/RewardsDrawer"
        title="global_ok"/></Node>)");
    // Forty rewards give the list enough length to glide.
    for (int id = 1; id <= 40; ++id) drawer->AddReward({.id = id, .neededToCollect = 2}, true);
    std::string tapped;
    drawer->onThumbClick.Connect(
        owner, [&](const Ref<EventItemThumbView>& thumb) { tapped = std::to_string(thumb->data->id); });
    Node* blocker = drawer->goDraggableBackgroundBlocker.Get();
    EXPECT_FALSE(blocker->IsActive());
    fingers.Tap(drawer->node->Find("btnGrip"));
    // The loop stops on the first frame that finds the drawer open, as the glide has to be caught
    // before it dies down. The limit of 200 frames makes a drawer that never opens fail instead of
    // hanging the test.
    for (int frame = 0; frame < 200 && !drawer->IsOpen(); ++frame) Step();
    EXPECT_TRUE(blocker->IsActive());
    EXPECT_NE(drawer->scrollRectRewards->Velocity().y, 0) << "the list glides the first time";
    // The glide has to come to rest before a thumb is tapped.
    RunFor(2);
    fingers.Tap(drawer->rewardRequiredParent->Child(0));
    EXPECT_EQ(tapped, "1");

    fingers.Tap(blocker);
    RunFor(2);
    EXPECT_FALSE(drawer->IsOpen());
    EXPECT_FALSE(blocker->IsActive());
    fingers.Tap(drawer->node->Find("btnGrip"));
    for (int frame = 0; frame < 200 && !drawer->IsOpen(); ++frame) Step();
    EXPECT_TRUE(drawer->IsOpen());
    EXPECT_EQ(drawer->scrollRectRewards->Velocity().y, 0) << "and only then";
}

} // namespace velmora
