#include "core/ports/TutorialPort.h"
#include "engine/input/HitTest.h"
#include "engine/render/Material.h"
#include "engine/scene/Screen.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Box.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LineGroup.h"
#include "events/seasons/FSProgressChest.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/panels/Prompts.h"
#include "support/engine/Fingers.h"
#include "support/tutorial/TutorialTest.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialServices.h"
#include "tutorial/overlay/HandPlacement.h"
#include "tutorial/overlay/TooltipPlacement.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/overlay/TutorialHand.h"
#include "ui_kit/guide/TutorialTooltip.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {
namespace {

// The hole's edges lie on whole pixels, so they stand within a unit of the place asked for.
void ExpectHoleAt(const Rect& hole, const Rect& asked) {
    EXPECT_NEAR(hole.min.x, asked.min.x, 1);
    EXPECT_NEAR(hole.min.y, asked.min.y, 1);
    EXPECT_NEAR(hole.max.x, asked.max.x, 1);
    EXPECT_NEAR(hole.max.y, asked.max.y, 1);
}

class TutorialOverlayTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        target = Scenes::Current().Root()->AddChild("target");
        target->SetSize({100, 60});
        target->SetAnchoredPosition({-200, 300});
        tutorial = &Tutorial::Create();
        Step();
    }

    void TearDown() override {
        Ports::tutorial->Destroy();
        Step();
    }

    // The hand taps on the control, and a grid of points over its icon, less the margin, stays clear of it.
    void ExpectTapOnWithIconInSight(const Node& control, const Node& icon, float margin) {
        ASSERT_TRUE(tutorial->hand->IsTapping());
        const Vec2 tip = tutorial->hand->node->CanvasPosition();
        EXPECT_TRUE(control.CanvasBounds().Inset({-1, -1, -1, -1}).Contains(tip)) << tip.x << "," << tip.y;
        const Rect inner = icon.CanvasBounds().Inset({margin, margin, margin, margin});
        for (int step = 0; step < 25; ++step) {
            const Vec2 at{Lerp(inner.min.x, inner.max.x, static_cast<float>(step % 5) / 4),
                          Lerp(inner.min.y, inner.max.y, static_cast<float>(step / 5) / 4)};
            EXPECT_FALSE(tutorial->hand->Covers(at)) << at.x << "," << at.y;
        }
    }

    Node* target = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialOverlayTest, TheHoleIsTheTargetGrownByTheMarginsAndFollowsIt) {
    const struct {
        std::optional<Insets> padding;
        Insets grownBy;
    } cases[] = {
        {std::nullopt, {10, 10, 10, 10}},
        {Insets{0, 0, 0, 0}, {0, 0, 0, 0}},
        {Insets{-20, 0, 50, 5}, {-20, 0, 50, 5}},
    };
    for (const auto& [padding, grownBy] : cases) {
        tutorial->BlockAroundTarget(target, padding);
        Step();
        const Rect expected =
            target->CanvasBounds().Inset({-grownBy.top, -grownBy.right, -grownBy.bottom, -grownBy.left});
        ASSERT_TRUE(tutorial->blocker->Hole());
        EXPECT_EQ(*tutorial->blocker->Hole(), expected);
    }

    tutorial->BlockAroundTarget(target, Insets{});
    target->SetAnchoredPosition({100, -100});
    Step(2);
    EXPECT_EQ(*tutorial->blocker->Hole(), target->CanvasBounds());
}

TEST_F(TutorialOverlayTest, OnAMirroredScreenTheSideMarginsChangeSides) {
    Layout::SetRightToLeft(true);
    tutorial->BlockAroundTarget(target, Insets{0, 0, 0, -30});
    Step();
    const Rect bounds = target->CanvasBounds();
    const Rect hole = *tutorial->blocker->Hole();
    Layout::SetRightToLeft(false);
    EXPECT_EQ(hole, bounds.Inset({0, 30, 0, 0}));
}

TEST_F(TutorialOverlayTest, OnlyTheHoleLetsATapThrough) {
    target->Add<Box>();
    Node* beside = Scenes::Current().Root()->AddChild("beside");
    beside->SetSize({100, 60});
    beside->SetAnchoredPosition({100, 300});
    beside->Add<Box>();
    tutorial->BlockAroundTarget(target, Insets{});
    RunFor(0.5);
    const auto hit = [](const Node* node) { return HitAt(Screen::CanvasToScreen(node->CanvasBounds().Center())); };
    EXPECT_EQ(hit(target), target);
    EXPECT_TRUE(hit(beside)->IsWithin(tutorial->blocker->node));

    tutorial->BlockEverything();
    Step(2);
    EXPECT_FALSE(tutorial->blocker->Hole());
    EXPECT_TRUE(hit(target)->IsWithin(tutorial->blocker->node));
}

TEST_F(TutorialOverlayTest, ATapOnTheBarsTellsTheScriptWhereItWasAndOneInTheHoleDoesNot) {
    target->Add<Box>();
    std::vector<Vec2> taps;
    tutorial->onInputCoordinates = {tutorial, [&taps](Vec2 coordinates) { taps.push_back(coordinates); }};
    tutorial->BlockAroundTarget(target, Insets{});
    RunFor(0.5);
    Fingers fingers([this] { Step(); });
    const Vec2 onBar = target->CanvasBounds().Center() + Vec2{300, 0};
    fingers.Tap(onBar);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(Screen::ScreenToCanvas(taps[0]), onBar);
    fingers.Tap(target);
    EXPECT_EQ(taps.size(), 1u);
}

// A hole over a list whose cells come and go as it scrolls: taps on cells of the same kind that bring nothing new are
// taps in vain all the same, and the guide lets her go after them rather than holding her for ever.
TEST_F(TutorialOverlayTest, TapsOnCellsThatAListBringsAnewAreInVainAndTheGuideLetsGo) {
    Node* list = Scenes::Current().Root()->AddChild("list");
    list->SetSize({300, 100});
    const auto putCell = [list] {
        Node* cell = list->AddChild("cell");
        cell->SetSize({100, 60});
        cell->Add<Button>();
        return cell;
    };
    Node* cell = putCell();
    tutorial->BlockOnPosition(list->CanvasBounds().Center(), {300, 100});
    RunFor(0.5);
    Fingers fingers([this] { Step(); });
    for (int tap = 0; tap < 2 * TutorialBlocker::kTapsInVain && tutorial->blocker->IsHolding(); ++tap) {
        fingers.Tap(cell);
        RunFor(0.3);
        // The list scrolls: another cell of the same kind lies under the hole.
        cell->Destroy();
        cell = putCell();
        RunFor(0.3);
    }
    EXPECT_FALSE(tutorial->blocker->IsHolding());
}

TEST_F(TutorialOverlayTest, AHoleThatDoesNotFollowItsTargetStaysWhereItWasPut) {
    tutorial->blocker->SetTarget(target, false);
    const Rect first = *tutorial->blocker->Hole();
    EXPECT_EQ(first, target->CanvasBounds().Inset({-10, -10, -10, -10}));
    target->SetAnchoredPosition({100, -100});
    Step(2);
    EXPECT_EQ(*tutorial->blocker->Hole(), first);
}

TEST_F(TutorialOverlayTest, ATargetThatGoesLeavesNoOpeningBehind) {
    const struct {
        const char* name;
        bool isDestroyed;
    } cases[] = {{"hidden", false}, {"destroyed", true}};
    for (const auto& [name, isDestroyed] : cases) {
        SCOPED_TRACE(name);
        Node* gone = Scenes::Current().Root()->AddChild("gone");
        gone->SetSize({100, 60});
        tutorial->BlockAroundTarget(gone);
        Step();
        ASSERT_TRUE(tutorial->blocker->Hole());
        isDestroyed ? gone->Destroy() : gone->SetActive(false);
        Step(2);
        EXPECT_FALSE(tutorial->blocker->Hole());
        if (!isDestroyed) {
            gone->SetActive(true);
            Step(2);
            EXPECT_EQ(*tutorial->blocker->Hole(), gone->CanvasBounds().Inset({-10, -10, -10, -10}));
            gone->Destroy();
        }
    }
}

// A control that hides while the screen plays by itself, as the challenge while a duel plays, strands her only when she
// is not watching it: then the guide lets her go after its patience, else it holds her until the control is back.
TEST_F(TutorialOverlayTest, WhileSheWatchesTheScreenPlayTheGuideHoldsHerThoughNothingIsOpen) {
    target->Add<Button>();
    for (const bool isWatching : {false, true}) {
        SCOPED_TRACE(isWatching ? "watching" : "stranded");
        target->SetActive(true);
        tutorial->BlockEverything();
        tutorial->BlockAroundTarget(target);
        RunFor(0.5);
        tutorial->blocker->SetWatching(isWatching);
        target->SetActive(false);
        RunFor(TutorialBlocker::kTargetPatience * 3);
        EXPECT_EQ(tutorial->blocker->IsHolding(), isWatching);
        EXPECT_EQ(HitAt(Screen::CanvasToScreen(target->CanvasBounds().Center())) != nullptr, isWatching);
        tutorial->blocker->SetWatching(false);
    }
}

TEST_F(TutorialOverlayTest, APopupOverTheTargetIsHersWholeAndTheHoleComesBackWhenItCloses) {
    target->Add<Button>();
    target->Add<Box>();
    // The target's own margins would shut out the popup's title and close button.
    tutorial->BlockAroundTarget(target, Insets{-20, 0, 0, 0});
    GUIManager::instance->ShowNotEnoughtDiamonds(25);
    RunFor(2);
    auto* prompt = FindAnywhere<PopupController>();
    ASSERT_TRUE(prompt && prompt->panelAlphaTween);
    const Rect outline = TutorialBlocker::OutlineOf(*prompt->panelAlphaTween->node);
    ExpectHoleAt(*tutorial->blocker->Hole(), outline.Inset({-10, -10, -10, -10}));
    ASSERT_TRUE(prompt->btnClose);
    EXPECT_TRUE(TapPoint(*prompt->btnClose->node));
    // The popup dims the screen itself: the bars' shade over it would leave a lit frame around the popup. Clear,
    // they still catch what falls beside it.
    const auto barShade = [this] { return tutorial->blocker->blockerTop->GetOrAdd<Group>()->Alpha(); };
    EXPECT_EQ(barShade(), 0);
    const Vec2 beside{outline.Center().x, outline.max.y + 40};
    EXPECT_TRUE(HitAt(Screen::CanvasToScreen(beside))->IsWithin(tutorial->blocker->node));

    prompt->Hide();
    RunFor(1.5);
    ExpectHoleAt(*tutorial->blocker->Hole(), target->CanvasBounds().Inset({20, 0, 0, 0}));
    EXPECT_EQ(barShade(), 1);
}

TEST_F(TutorialOverlayTest, TheMarginsTakingInAControlReachWhatStandsOutOfIt) {
    EXPECT_EQ(TutorialBlocker::MarginsTakingIn(*target), (Insets{0, 0, 0, 0}));
    // A badge over the top right corner, half out of the control, as on the rent's button.
    Node* badge = target->AddChild("badge");
    badge->Add<Box>();
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetSize({40, 40});
    badge->SetAnchoredPosition({0, 0});
    Step();
    const Insets margins = TutorialBlocker::MarginsTakingIn(*target);
    EXPECT_EQ(margins, (Insets{20, 20, 0, 0}));
    tutorial->BlockAroundTarget(target, margins);
    Step();
    EXPECT_TRUE(tutorial->blocker->Hole()->Contains(badge->CanvasBounds().max - Vec2{1, 1}));
    badge->SetActive(false);
    EXPECT_EQ(TutorialBlocker::MarginsTakingIn(*target), (Insets{0, 0, 0, 0}));
}

// The lit frame takes the shape of the control's face corner by corner, grown by the margins: a sheet's rounded top
// cut straight across, and a plate whose face lies beside the mark that the guide points at.
TEST_F(TutorialOverlayTest, TheHoleIsRoundedCornerByCornerAsTheFaceOfWhatItLights) {
    const auto addBox = [](Node* parent, const char* name, CornerRadii radii) {
        Node* face = parent->AddChild(name);
        face->SetAnchors({0, 0}, {1, 1});
        face->Add<Box>()->SetRadius(radii);
        return face;
    };
    Node* sheet = addBox(target, "sheet", {20, 20, 0, 0});
    Node* plate = Scenes::Current().Root()->AddChild("plate");
    plate->SetSize({120, 50});
    addBox(plate, "face", CornerRadii::All(25));
    Node* mark = plate->AddChild("mark");
    mark->SetAnchors({0, 0}, {1, 1});
    // A pill whose face pulses, as the rent's button does while it waits for her.
    Node* pill = Scenes::Current().Root()->AddChild("pill");
    pill->SetSize({200, 80});
    pill->SetAnchoredPosition({0, -300});
    addBox(pill, "pulsingFace", CornerRadii::All(40))->SetScale(1.05f);
    Step();
    const struct {
        const Node* lit;
        std::array<float, 4> corners; // top left, top right, bottom left, bottom right
    } cases[] = {
        {sheet, {30, 30, 0, 0}},
        {mark, {35, 35, 35, 35}},
        {pill, {50, 50, 50, 50}},
    };
    for (const auto& [lit, corners] : cases) {
        tutorial->BlockAroundTarget(lit);
        Step();
        const Node& blocker = *tutorial->blocker->node;
        const float unitsPerCanvas = blocker.Width() / blocker.CanvasBounds().Width();
        const std::vector<Node*> rings = tutorial->blocker->holeCorners->Children();
        for (size_t index = 0; index < 4; ++index) {
            SCOPED_TRACE(lit->name + " corner " + std::to_string(index));
            EXPECT_EQ(rings[index]->IsActive(), corners[index] > 0);
            if (corners[index] > 0) EXPECT_NEAR(rings[index]->Size().x, corners[index] * unitsPerCanvas, 0.5f);
        }
    }
}

TEST_F(TutorialOverlayTest, AScriptThatBlocksAroundAPopupsPanelLeavesNoLitFrameAroundIt) {
    GUIManager::instance->ShowNotEnoughtDiamonds(25);
    RunFor(1);
    auto* prompt = FindAnywhere<PopupController>();
    ASSERT_TRUE(prompt && prompt->panelAlphaTween);
    const auto barShade = [this] { return tutorial->blocker->blockerTop->GetOrAdd<Group>()->Alpha(); };
    // The popup dims the screen itself, as the refill offer does when her energy is spent.
    tutorial->BlockAroundTarget(prompt->panelAlphaTween->node);
    Step();
    EXPECT_EQ(barShade(), 0);
    // Closed, as by her "No, thanks", it leaves the bars to dim the screen before the script blocks anew: else what
    // lay under it would stand lit, the arena's next duel at no energy too.
    prompt->Hide();
    RunFor(1);
    EXPECT_FALSE(tutorial->blocker->Hole());
    EXPECT_EQ(barShade(), 1);
    tutorial->BlockAroundTarget(target);
    Step();
    EXPECT_EQ(barShade(), 1);
}

TEST_F(TutorialOverlayTest, TheGuideStandsOverANoticeThatItPointsIntoAndBackUnderItAfter) {
    Node* guide = tutorial->node->Parent();
    Node* notices = guide->Parent()->Find("noticeContainer");
    ASSERT_TRUE(notices);
    ASSERT_LT(guide->SiblingIndex(), notices->SiblingIndex());
    Node* button = notices->AddChild("button");
    button->SetSize({100, 60});

    tutorial->BlockAroundTarget(button);
    RunFor(0.5);
    EXPECT_GT(guide->SiblingIndex(), notices->SiblingIndex());

    tutorial->BlockAroundTarget(target);
    RunFor(0.5);
    EXPECT_LT(guide->SiblingIndex(), notices->SiblingIndex());
}

// A notice that comes in a step's way, as the level-up after her first purchase, is read first: the guide's bubble
// waits unseen under it, or its words would run through the notice's own, and shows again once it has closed. Over
// a notice that the guide points into, the bubble shows.
TEST_F(TutorialOverlayTest, TheBubbleWaitsUnseenUnderANoticeAndShowsOverOneThatItPointsInto) {
    const auto alpha = [this] { return tutorial->bigTooltip->node->Get<Group>()->Alpha(); };
    Node* notices = tutorial->node->Parent()->Parent()->Find("noticeContainer");
    ASSERT_TRUE(notices);
    tutorial->BlockAroundTarget(target);
    tutorial->ShowBigTooltip("It's yours!", {0, 340});
    RunFor(0.5);
    EXPECT_EQ(alpha(), 1);

    Node* notice = notices->AddChild("notice");
    notice->SetSize({100, 60});
    RunFor(0.5);
    EXPECT_EQ(alpha(), 0);

    tutorial->BlockAroundTarget(notice);
    RunFor(0.5);
    EXPECT_EQ(alpha(), 1);

    tutorial->BlockAroundTarget(target);
    RunFor(0.5);
    EXPECT_EQ(alpha(), 0);
    notice->Destroy();
    RunFor(0.5);
    EXPECT_EQ(alpha(), 1);
}

// A notice over the whole screen, as the level-up after her first purchase, dims the screen itself: the bars go clear
// under it, or their shade would leave the hole, a tab of the footer say, lit through its dim. A small one leaves them.
TEST_F(TutorialOverlayTest, TheBarsGoClearUnderANoticeOverTheWholeScreen) {
    const auto barShade = [this] { return tutorial->blocker->blockerTop->GetOrAdd<Group>()->Alpha(); };
    Node* notices = tutorial->node->Parent()->Parent()->Find("noticeContainer");
    ASSERT_TRUE(notices);
    tutorial->BlockAroundTarget(target);
    RunFor(0.5);
    EXPECT_EQ(barShade(), 1);

    Node* toast = notices->AddChild("toast");
    toast->SetSize({100, 60});
    RunFor(0.5);
    EXPECT_EQ(barShade(), 1);
    toast->Destroy();

    Node* notice = notices->AddChild("notice");
    notice->SetAnchors({0, 0}, {1, 1});
    notice->SetOffsets({0, 0}, {0, 0});
    RunFor(0.5);
    EXPECT_EQ(barShade(), 0);
    notice->Destroy();
    RunFor(0.5);
    EXPECT_EQ(barShade(), 1);
}

// A tab that the guide makes shine calls her there: it shines only while the guide points at it in sight, never
// through the dim of a notice over the guide, nor once the guide points elsewhere or has gone.
TEST_F(TutorialOverlayTest, AFooterTabShinesOnlyWhileTheGuidePointsAtIt) {
    Node* home = GUIManager::instance->Footer->rectHomeButton;
    const auto isShining = [home] {
        const Group* group = home->Get<Group>();
        return group && group->GetMaterial() == Material::Named("shine");
    };
    Node* notices = tutorial->node->Parent()->Parent()->Find("noticeContainer");
    ASSERT_TRUE(notices);
    tutorial->BlockAroundTarget(home);
    tutorial->Shine(home);
    RunFor(0.5);
    EXPECT_TRUE(isShining());

    Node* notice = notices->AddChild("notice");
    notice->SetSize({100, 60});
    RunFor(0.5);
    EXPECT_FALSE(isShining());
    notice->Destroy();
    RunFor(0.5);
    EXPECT_TRUE(isShining());

    // A step that points elsewhere without unshining it, and one that points at it again without shining it.
    tutorial->BlockAroundTarget(target);
    RunFor(0.5);
    EXPECT_FALSE(isShining());
    tutorial->BlockAroundTarget(home);
    RunFor(0.5);
    EXPECT_FALSE(isShining());

    tutorial->Shine(home);
    RunFor(0.5);
    EXPECT_TRUE(isShining());
    Ports::tutorial->Destroy();
    RunFor(0.5);
    EXPECT_FALSE(isShining());
}

TEST_F(TutorialOverlayTest, TheHandGlidesToItsTargetAndTapsThere) {
    tutorial->ShowHand(target, HandType::RightHand);
    EXPECT_FALSE(tutorial->hand->IsTapping());
    RunFor(2);
    EXPECT_TRUE(tutorial->hand->IsTapping());
    EXPECT_LT(Distance(tutorial->hand->node->CanvasPosition(), target->CanvasBounds().Center()), 2.0f);

    tutorial->HideHand();
    RunFor(0.3);
    EXPECT_FALSE(tutorial->hand->IsActive());
}

// Words that lie over the control as the hand sets out, as those of a bubble that steps aside for the new hole in that
// frame, leave the hand free to take the control's middle once they have gone, before it comes to rest.
TEST_F(TutorialOverlayTest, TheHandChoosesItsPoseAgainstTheWordsThatStandWhereItArrives) {
    Node* word = target->AddChild("word");
    word->SetSize({100, 60});
    word->Add<Label>()->SetText("Welcome home");
    tutorial->ShowHand(target, HandType::LeftHand);
    Step();
    word->SetActive(false);
    RunFor(2);
    ASSERT_TRUE(tutorial->hand->IsTapping());
    EXPECT_LT(Distance(tutorial->hand->node->CanvasPosition(), target->CanvasBounds().Center()), 2.0f);
}

// Words around a control, where a hand that comes in from the right would lie: the control's own label across its
// middle, a figure above it to the right, a name on its right. The hand points at the control and hides none of them.
TEST_F(TutorialOverlayTest, TheHandPointsAtItsTargetWithoutHidingTheWordsAroundIt) {
    target->SetSize({240, 90});
    target->SetAnchoredPosition({0, -200});
    const auto addWord = [](const char* text, Vec2 at, Vec2 size, Node* parent) {
        Node* word = parent->AddChild(text);
        word->SetSize(size);
        word->SetAnchoredPosition(at);
        word->Add<Label>()->SetText(text);
        return word->Get<Label>();
    };
    Node* root = target->Parent();
    Label* words[] = {
        addWord("Collect 504", {0, 0}, {240, 90}, target),
        addWord("5", {0, -200 + 120}, {60, 40}, root),
        addWord("Day 14", {160, -200 + 100}, {100, 40}, root),
        addWord("Salon", {200, -200}, {120, 40}, root),
    };
    for (const HandType handType : {HandType::RightHand, HandType::LeftHand}) {
        tutorial->ShowHand(target, handType);
        RunFor(2);
        ASSERT_TRUE(tutorial->hand->IsTapping());
        EXPECT_TRUE(target->CanvasBounds().Contains(tutorial->hand->node->CanvasPosition()));
        for (Label* word : words) {
            ASSERT_FALSE(word->LineBounds().empty()) << word->Text();
            for (const Rect& line : word->LineBounds()) {
                const Rect inked = word->node->ToCanvas().Bounds(line);
                for (int step = 0; step < 25; ++step) {
                    const Vec2 at{Lerp(inked.min.x, inked.max.x, static_cast<float>(step % 5) / 4),
                                  Lerp(inked.min.y, inked.max.y, static_cast<float>(step / 5) / 4)};
                    EXPECT_FALSE(tutorial->hand->Covers(at)) << word->Text() << " at " << at.x << "," << at.y;
                }
            }
        }
        tutorial->HideHand();
        RunFor(0.3);
    }
}

// A close button says what it does by its cross alone: the hand points at it from the button's rim, leaving the
// cross in sight, from whichever side it comes.
TEST_F(TutorialOverlayTest, TheHandPointsAtAnIconWithoutHidingIt) {
    target->SetSize({72, 72});
    target->SetAnchoredPosition({200, 300});
    Node* icon = target->AddChild("icon");
    icon->SetSize({40, 40});
    icon->Add<Image>()->SetSprite(Sprite::Create(Bitmap(4, 4)));
    for (const HandType handType : {HandType::RightHand, HandType::LeftHand}) {
        tutorial->ShowHand(target, handType);
        RunFor(2);
        ExpectTapOnWithIconInSight(*target, *icon, 10);
        tutorial->HideHand();
        RunFor(0.3);
    }
}

// An icon that the hand must leave in sight: a round button that the script marks with an empty node laid over it, as
// the arena's boosters button, and a home entry with its word below its icon, as the wheel's.
TEST_F(TutorialOverlayTest, TheHandLeavesTheIconOfAMarkedButtonAndOfAWordedEntryInSight) {
    struct Case {
        const char* name;
        bool isMarked;
        const char* word;
    };
    for (const Case& c : {Case{"marked button", true, nullptr}, Case{"entry with a word", false, "Wheel"}}) {
        SCOPED_TRACE(c.name);
        Node* control = Scenes::Current().Root()->AddChild("control");
        control->SetSize({96, 120});
        control->SetAnchoredPosition({-300, 100});
        Node* icon = control->AddChild("icon");
        icon->SetSize({64, 64});
        icon->SetAnchoredPosition({0, 20});
        icon->Add<Image>()->SetSprite(Sprite::Create(Bitmap(4, 4)));
        if (c.word) {
            Node* word = control->AddChild("word");
            word->SetSize({96, 28});
            word->SetAnchoredPosition({0, -40});
            word->Add<Label>()->SetText(c.word);
        }
        Node* pointed = control;
        if (c.isMarked) {
            pointed = control->AddChild("mark");
            pointed->SetSize({96, 120});
        }
        tutorial->ShowHand(pointed, HandType::RightHand);
        RunFor(2);
        ExpectTapOnWithIconInSight(*control, *icon, 16);
        tutorial->HideHand();
        RunFor(0.3);
        control->Destroy();
        Step();
    }
}

// A building of the city is drawn in its own shape on a plot of road: the finger rests on the building, not on the
// road at the plot's edge, where it would seem to point at the neighbour beside it, even where its own name and a
// label lie over its middle.
TEST_F(TutorialOverlayTest, TheFingerRestsOnWhatAShapedControlDraws) {
    Bitmap art(40, 40);
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) art.Pixel(x, y)[3] = 255;
    }
    Node* building = Scenes::Current().Root()->AddChild("building");
    building->SetSize({400, 400});
    building->SetAnchoredPosition({0, 0});
    Node* front = building->AddChild("front");
    front->SetSize({400, 400});
    auto* picture = front->Add<Image>();
    picture->SetSprite(Sprite::Create(art));
    picture->SetHitsByAlpha(true);
    Node* name = building->AddChild("name");
    name->SetSize({240, 200});
    name->Add<Label>()->SetText("Arena");
    tutorial->ShowHand(building, HandType::RightHand);
    RunFor(2);
    ASSERT_TRUE(tutorial->hand->IsTapping());
    const Rect drawn = building->CanvasBounds().Inset({100, 100, 100, 100});
    const Vec2 tip = tutorial->hand->node->CanvasPosition();
    EXPECT_TRUE(drawn.Contains(tip)) << tip.x << "," << tip.y;
}

// A picture in a row beside a word is read with it, as the stat's icon before a boy's "+30" above his Flirt: the hand
// at the button leaves it in sight, where the words around the button leave it only the way up, past the row.
TEST_F(TutorialOverlayTest, TheHandLeavesAnIconBesideAWordInSight) {
    const auto worded = [](const char* name, Vec2 size, Vec2 at, const char* text) {
        Node* node = Scenes::Current().Root()->AddChild(name);
        node->SetSize(size);
        node->SetAnchoredPosition(at);
        node->Add<Label>()->SetText(text);
        return node;
    };
    // The row above the button's end, and above its middle.
    for (const float rowX : {341.f, 254.f}) {
        SCOPED_TRACE(rowX);
        Node* button = Scenes::Current().Root()->AddChild("button");
        button->SetSize({288, 88});
        button->SetAnchoredPosition({176, -300});
        Node* heart = button->AddChild("heart");
        heart->SetSize({40, 40});
        heart->SetAnchoredPosition({-50, 0});
        heart->Add<Image>()->SetSprite(Sprite::Create(Bitmap(4, 4)));
        button->AddChild("word")->SetSize({56, 88});
        button->Find("word")->SetAnchoredPosition({10, 0});
        button->Find("word")->Add<Label>()->SetText("Flirt");
        Node* row = Scenes::Current().Root()->AddChild("row");
        row->Add<Row>()->SetSpacing(8);
        row->SetSize({131, 72});
        row->SetAnchoredPosition({rowX, -184});
        Node* icon = row->AddChild("icon");
        icon->SetSize({64, 64});
        icon->Add<Image>()->SetSprite(Sprite::Create(Bitmap(4, 4)));
        row->AddChild("amount")->SetSize({59, 72});
        row->Find("amount")->Add<Label>()->SetText("+30");
        Node* below = worded("below", {1000, 300}, {0, -504}, "Home City Events Menu");
        Node* beside = worded("beside", {300, 88}, {-176, -300}, "Gifts");
        Step();
        tutorial->ShowHand(button, HandType::RightHand);
        RunFor(2);
        ExpectTapOnWithIconInSight(*button, *icon, 8);
        tutorial->HideHand();
        RunFor(0.3);
        for (Node* made : {button, row, below, beside}) made->Destroy();
        Step();
    }
}

// A bubble low over a footer puts the guide's portrait above the tab beside the one that the hand points at, where a
// hand come in from the right would rest over her face: the hand and her portrait keep apart.
TEST_F(TutorialOverlayTest, TheHandAndTheGuidesPortraitKeepApart) {
    tutorial->ShowBigTooltip("The pageant awaits you in the city. Let's go!", {0, 200});
    RunFor(1);
    const Node& portrait = *tutorial->bigTooltip->imgGuide->node;
    ASSERT_TRUE(portrait.IsActiveInTree());
    const Rect face = portrait.CanvasBounds();
    target->SetSize({150, 120});
    const float scale = target->Parent()->CanvasBounds().Height() / target->Parent()->Height();
    const Vec2 below{face.min.x - target->CanvasBounds().Width() / 3, face.min.y - target->CanvasBounds().Height() / 2};
    target->SetAnchoredPosition(target->AnchoredPosition() + (below - target->CanvasBounds().Center()) / scale);
    tutorial->BlockAroundTarget(target);
    tutorial->ShowHand(target, HandType::RightHand);
    RunFor(2);
    ASSERT_TRUE(tutorial->hand->IsTapping());
    EXPECT_TRUE(target->CanvasBounds().Contains(tutorial->hand->node->CanvasPosition()));
    if (!portrait.IsActiveInTree()) return;
    const Rect round = face.Inset({face.Width() / 6, face.Height() / 6, face.Width() / 6, face.Height() / 6});
    for (int step = 0; step < 25; ++step) {
        const Vec2 at{Lerp(round.min.x, round.max.x, static_cast<float>(step % 5) / 4),
                      Lerp(round.min.y, round.max.y, static_cast<float>(step / 5) / 4)};
        EXPECT_FALSE(tutorial->hand->Covers(at)) << at.x << "," << at.y;
    }
}

TEST(HandPlacement, TheHandTakesTheFirstPoseThatHidesNoWordStayingOnTheScreen) {
    // A stick of a finger along -y from the tip, and a palm at its end.
    std::vector<Vec2> shape;
    for (float y = -5; y > -60; y -= 10) shape.push_back({0, y});
    for (float y = -60; y > -100; y -= 10) {
        for (float x = -20; x <= 20; x += 10) shape.push_back({x, y});
    }
    const Rect screen{{0, 0}, {600, 1000}};
    const Rect target{{200, 400}, {400, 480}};
    const Vec2 middle = target.Center();
    const struct {
        const char* name;
        std::vector<Rect> words;
        Vec2 tip;
        float rotation;
    } cases[] = {
        {"nothing to read", {}, middle, 0},
        {"a word under the arm", {Rect{{280, 300}, {320, 380}}}, middle, 45},
        {"the target's label across its middle", {Rect{{230, 425}, {370, 455}}}, {384, 440}, 0},
        {"the arm off the screen", {}, middle, 0},
    };
    for (const auto& [name, words, tip, rotation] : cases) {
        SCOPED_TRACE(name);
        const bool isLow = std::string_view(name) == "the arm off the screen";
        const Rect shownTarget = isLow ? Rect{{200, 10}, {400, 90}} : target;
        const std::vector<Vec2> tips = TipsOn(shownTarget, 16);
        const std::vector<HandPose> poses = PosesAt(tips, 0);
        const HandPose best = LeastHiding(poses, shape, words, screen);
        EXPECT_EQ(HiddenBy(best, shape, words, screen), 0);
        EXPECT_TRUE(shownTarget.Contains(best.tip));
        if (isLow) {
            EXPECT_NE(best.rotation, 0);
        } else {
            EXPECT_EQ(best.tip, tip);
            EXPECT_FLOAT_EQ(best.rotation, rotation);
        }
    }
}

// A booster's arrow at the screen's edge, as in a mirrored list, with words all round it on the screen: the hand lies
// over a word rather than leave the screen.
TEST(HandPlacement, TheHandStaysWholeOnTheScreenEvenOverAWord) {
    std::vector<Vec2> shape;
    for (float y = -5; y > -100; y -= 10) shape.push_back({0, y});
    const Rect screen{{0, 0}, {600, 1000}};
    const Rect arrow{{4, 400}, {44, 440}};
    const std::vector<Rect> words{Rect{{44, 300}, {600, 540}}, Rect{{0, 300}, {44, 400}}, Rect{{0, 440}, {44, 540}}};
    const std::vector<HandPose> poses = PosesAt(TipsOn(arrow, 6), -90);
    const HandPose best = LeastHiding(poses, shape, words, screen);
    for (const Vec2 point : shape) EXPECT_TRUE(screen.Contains(best.tip + Turned(point, best.rotation)));
}

// A round button, as a booster's arrow: every place where the finger may rest, its rim's too, lies on its face and
// none in the corners of its box, beside it, between it and a price.
TEST(HandPlacement, TheFingerRestsOnTheFaceOfARoundedControl) {
    const Rect round{{100, 100}, {148, 148}};
    for (const float inset : {0.f, 6.f, 16.f}) {
        SCOPED_TRACE(inset);
        for (const Vec2 tip : TipsOn(round, inset, CornerRadii::All(24)))
            EXPECT_LE(Distance(tip, round.Center()), 24.01f) << tip.x << "," << tip.y;
    }
    // A square one keeps its corners.
    EXPECT_EQ(TipsOn(round, 0).back(), (Vec2{100, 148}));
}

TEST_F(TutorialOverlayTest, ABubbleThatWouldCoverItsHoleOrWhatItSpeaksOfStepsAboveOrBelowIt) {
    const auto bubble = [this] { return tutorial->bigTooltip->txtTooltip->node->Parent()->CanvasBounds(); };
    tutorial->BlockEverything();
    tutorial->ShowBigTooltip("Tap here", {0, 960});
    RunFor(0.5);
    const Rect wanted = bubble();
    // The target, moved under the middle of the bubble.
    const float scale = target->Parent()->CanvasBounds().Height() / target->Parent()->Height();
    target->SetAnchoredPosition(target->AnchoredPosition() +
                                (wanted.Center() - target->CanvasBounds().Center()) / scale);
    Step();
    ASSERT_TRUE(bubble().Overlaps(target->CanvasBounds()));

    tutorial->BlockAroundTarget(target);
    Step();
    ASSERT_TRUE(tutorial->blocker->Hole());
    EXPECT_FALSE(bubble().Overlaps(*tutorial->blocker->Hole()));
    EXPECT_LT(std::abs(bubble().min.y - wanted.min.y), wanted.Height() + tutorial->blocker->Hole()->Height());

    // What the script names stays in sight as the hole does, until the tooltips hide.
    tutorial->BlockEverything();
    tutorial->KeepTooltipsClearOf(target);
    tutorial->ShowBigTooltip("Look", {0, 960});
    Step();
    EXPECT_FALSE(bubble().Overlaps(target->CanvasBounds()));
    tutorial->HideTooltips();
    tutorial->ShowBigTooltip("Look", {0, 960});
    RunFor(0.5);
    EXPECT_EQ(bubble(), wanted);

    // A hole that takes in controls that are off for the step: the bubble may lie over them, and keeps clear of what
    // the script names alone, until the tooltips hide.
    tutorial->BlockAroundTarget(target);
    tutorial->ShowBigTooltip("Pick one", {0, 960});
    tutorial->LetTooltipsOverHole();
    RunFor(0.5);
    EXPECT_EQ(bubble(), wanted);
    tutorial->HideTooltips();
    tutorial->ShowBigTooltip("Pick one", {0, 960});
    RunFor(0.5);
    EXPECT_FALSE(bubble().Overlaps(*tutorial->blocker->Hole()));

    // Its own button is no hole to step away from.
    tutorial->ShowBigTooltip("Okay?", {0, 960}, true, "Ok", {});
    tutorial->BlockAroundTarget(tutorial->bigTooltip->goOkBtn->node);
    RunFor(0.5);
    EXPECT_EQ(bubble().max.y, wanted.max.y);
}

// The season's chest stays in sight while her keys fly into it, and its place after it has slid out: the bubble that
// stepped below it stays where it came, rather than come back up from under a finger on its way to the Ok.
// Narrower, her words take more lines at once: the bubble is measured as tall as the frame will draw it, so that a
// narrow one beside Home's entries is not placed as if it were short, over the footer's words below it.
TEST_F(TutorialOverlayTest, ANarrowerBubbleIsMeasuredAsTallAsItIsDrawn) {
    tutorial->ShowBigTooltip("Amara, welcome home! The boutique has new collections for you: tap Events to see them!",
                             {0, 340});
    RunFor(1);
    TutorialTooltip& bubble = *tutorial->bigTooltip;
    const float wide = bubble.Bounds(true).Height();
    bubble.SetNarrow(TutorialTooltip::kNarrowShares[2]);
    const float measured = bubble.Bounds(true).Height();
    EXPECT_GT(measured, wide * 1.5f);
    Layout::Rebuild(*bubble.rectContainer);
    EXPECT_NEAR(bubble.Bounds(true).Height(), measured, 1);
}

TEST_F(TutorialOverlayTest, ABubbleStaysClearOfWhereTheSeasonsChestStoodUntilItHides) {
    const auto bubble = [this] { return tutorial->bigTooltip->txtTooltip->node->Parent()->CanvasBounds(); };
    tutorial->BlockEverything();
    tutorial->ShowBigTooltip("You won!", {0, 960});
    RunFor(0.5);
    const Rect wanted = bubble();
    auto& chest = *Templates::Create<FSProgressChest>(FSProgressChest::kTemplate, Scenes::Current().Root());
    const float scale = chest.node->Parent()->CanvasBounds().Height() / chest.node->Parent()->Height();
    chest.node->SetAnchoredPosition(chest.node->AnchoredPosition() +
                                    (wanted.Center() - chest.node->CanvasBounds().Center()) / scale);
    const Rect place = chest.node->CanvasBounds();
    Step();
    EXPECT_FALSE(bubble().Overlaps(place));
    const Rect stepped = bubble();

    chest.ResetView();
    RunFor(0.5);
    ASSERT_FALSE(chest.node->CanvasBounds().Overlaps(place));
    EXPECT_EQ(bubble(), stepped);

    tutorial->HideTooltips();
    tutorial->ShowBigTooltip("You won!", {0, 960});
    RunFor(0.5);
    EXPECT_EQ(bubble(), wanted);
    chest.node->Destroy();
    Step();
}

TEST_F(TutorialOverlayTest, AHoleAsWideAsTheScreenLeavesTheBubbleToWhatTheScriptNames) {
    const auto bubble = [this] { return tutorial->bigTooltip->txtTooltip->node->Parent()->CanvasBounds(); };
    tutorial->BlockEverything();
    tutorial->ShowBigTooltip("Great!", {0, 960});
    RunFor(0.5);
    const Rect wanted = bubble();
    const float scale = target->Parent()->CanvasBounds().Height() / target->Parent()->Height();
    target->SetAnchoredPosition(target->AnchoredPosition() +
                                (wanted.Center() - target->CanvasBounds().Center()) / scale);
    // A notice open to her taps whole, over all the screen, with what it says under the bubble; and a panel whose
    // opening, on whole pixels, falls short of the screen's sides by less than one, as a shop's between its bars.
    Node* notice = Scenes::Current().Root()->AddChild("notice");
    notice->SetAnchors({0, 0}, {1, 1});
    const float padding = tutorial->blocker->padding.left;
    for (const float short_ : {0.f, 0.6f}) {
        SCOPED_TRACE(short_);
        const float in = short_ > 0 ? (padding + short_) / scale : 0;
        notice->SetOffsets({in, in}, {-in, -in});
        tutorial->HideTooltips();
        tutorial->ShowBigTooltip("Great!", {0, 960});
        tutorial->BlockAroundTarget(notice);
        tutorial->KeepTooltipsClearOf(target);
        Step();
        ASSERT_TRUE(tutorial->blocker->Hole());
        EXPECT_FALSE(bubble().Overlaps(target->CanvasBounds()));
    }
}

TEST(TooltipPlacement, ABubbleGoesToTheNearestPlaceThatCoversNothingAndFits) {
    const Rect room{{0, 0}, {100, 1000}};
    const Rect bubble{{0, 400}, {100, 500}};
    const struct {
        std::vector<Rect> keepInSight;
        float up;
    } cases[] = {
        {{}, 0},
        {{Rect{{0, 600}, {100, 700}}}, 0},
        // Nearer below than above, and nearer above than below.
        {{Rect{{40, 480}, {60, 520}}}, -30},
        {{Rect{{40, 380}, {60, 420}}}, 30},
        // Just above one thing lies another: below the first, or above the second, whichever is nearer.
        {{Rect{{40, 380}, {60, 420}}, Rect{{0, 430}, {100, 560}}}, -130},
        // No room below: above, though that is farther.
        {{Rect{{0, 0}, {100, 450}}}, 60},
        // No room anywhere: it stays.
        {{Rect{{0, 0}, {100, 1000}}}, 0},
        // No room that leaves all in sight: it leaves those named first, the hole above all.
        {{Rect{{40, 480}, {60, 520}}, Rect{{0, 0}, {100, 470}}, Rect{{0, 530}, {100, 1000}}}, 130},
        {{Rect{{40, 480}, {60, 520}}, Rect{{0, 0}, {100, 470}}, Rect{{0, 530}, {100, 1000}}, Rect{{0, 0}, {100, 1000}}},
         130},
        {{Rect{{40, 480}, {60, 520}}, Rect{{0, 0}, {100, 1000}}}, -30},
        {{Rect{{40, 480}, {60, 520}}, Rect{{0, 530}, {100, 600}}, Rect{{0, 0}, {100, 475}},
          Rect{{0, 700}, {100, 1000}}},
         210},
    };
    for (const auto& [keepInSight, up] : cases) {
        EXPECT_FLOAT_EQ(ShiftClearOf(bubble, keepInSight, room, 10), up);
    }
}

// A bubble 100 tall with 90 free beside the gap between two things is drawn at the largest scale that fits there; one
// that fits at its size keeps it, and one that could fit only smaller than the least keeps its size too.
TEST(TooltipPlacement, ABubbleWithNoPlaceAtItsSizeIsDrawnSmallerBetweenWhatItKeepsInSight) {
    const Rect room{{0, 0}, {100, 1000}};
    const Rect bubble{{0, 450}, {100, 550}};
    const Vec2 middle = bubble.Center();
    const std::vector<Rect> tight{Rect{{0, 560}, {100, 1000}}, Rect{{0, 0}, {100, 460}}};
    const float scale = ScaleToFit(bubble, middle, tight, room, 10, 0.65f);
    EXPECT_NEAR(scale, 0.9f, 0.001f);
    EXPECT_TRUE(HasPlaceClearOf(ScaledAbout(bubble, middle, scale), tight, room, 10));
    EXPECT_FLOAT_EQ(ScaleToFit(bubble, middle, std::vector<Rect>{Rect{{0, 600}, {100, 1000}}}, room, 10, 0.65f), 1);
    const std::vector<Rect> tighter{Rect{{0, 540}, {100, 1000}}, Rect{{0, 0}, {100, 480}}};
    EXPECT_FLOAT_EQ(ScaleToFit(bubble, middle, tighter, room, 10, 0.65f), 1);
}

TEST_F(TutorialOverlayTest, AFirstTimeHintWaitsUntilNoGuideLiesOverIt) {
    Platform::Current().preferences.DeleteKey("firsttime_test");
    EXPECT_FALSE(ShowFirstTimeHint("firsttime_test", "global_ok"));
    EXPECT_FALSE(Platform::Current().preferences.HasKey("firsttime_test"));
    Ports::tutorial->Destroy();
    Step();
    EXPECT_TRUE(ShowFirstTimeHint("firsttime_test", "global_ok"));
}

} // namespace
} // namespace velmora
