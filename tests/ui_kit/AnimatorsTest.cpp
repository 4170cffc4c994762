/*
 * Plays single tweens, chained transitions and a popup's show and hide, moving the clock by hand
 * and reading the state between moves. Callbacks append a letter to one string, so a single
 * comparison shows which of them ran, how often and in what order. Several checks depend on a run
 * taking its first step inside the call that starts it, before a frame has passed.
 */
#include "engine/ui/graphics/Group.h"
#include "support/engine/EngineTest.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {
namespace {

class Animators : public EngineTest {
protected:
    template <class T>
    T* Make(Node* parent = nullptr) {
        return (parent ? parent : Root())->AddChild()->Add<T>();
    }
    Action Note(char mark) {
        return {Forever(), [this, mark] { heard += mark; }};
    }

    std::string heard;
};

// The run waits 0.3 s, so Factor is still 0 at 0.2 s and the end is reached by 1.2 s. The second
// PlayForward finds the tween at that end and adds no second f. Toggle then wakes the node to run
// back, and it stays awake at the beginning because DeactivateOn names Finish.
TEST_F(Animators, ARunWaitsForItsDelayFinishesOnceAndDeactivates) {
    BetweenAlpha* fade = Make<BetweenAlpha>();
    fade->Delay = 0.3f;
    fade->DeactivateOn = BetweenBase::Deactivate::Finish;
    fade->OnFinish.Connect(Forever(), Note('f'));
    RunFor(1);
    fade->PlayForward();
    RunFor(0.2);
    EXPECT_EQ(fade->Factor, 0);
    RunFor(1);
    fade->PlayForward();
    EXPECT_EQ(heard, "f");
    EXPECT_FALSE(fade->IsActive());

    fade->Toggle();
    RunFor(1);
    EXPECT_TRUE(fade->IsActive());
    EXPECT_EQ(fade->node->Get<Group>()->Alpha(), 0);
}

TEST_F(Animators, ARunBackThatHasNotLeftTheEndIsCalledOffByAskingForThatEnd) {
    BetweenAlpha* cover = Make<BetweenAlpha>();
    cover->DeactivateOn = BetweenBase::Deactivate::Start;
    cover->PlayForward();
    RunFor(1);
    cover->Delay = 0.3f;
    cover->PlayReverse();
    cover->PlayForward();
    RunFor(1);
    EXPECT_EQ(cover->Factor, 1);
    EXPECT_EQ(cover->Direction(), BetweenBase::DirectionType::Forward);
    EXPECT_TRUE(cover->IsActive());
}

// A cover raised and lowered again before it has moved (within its delay, or an answer in a frame of no time) must not
// stay, unseen, over every tap.
TEST_F(Animators, ARunCalledOffBeforeItLeftItsEndLeavesTheNodeAsThatEndDoes) {
    for (const auto deactivate : {BetweenBase::Deactivate::Start, BetweenBase::Deactivate::Both}) {
        BetweenAlpha* cover = Make<BetweenAlpha>();
        cover->DeactivateOn = deactivate;
        cover->Delay = 0.3f;
        cover->SnapTo(false);
        cover->node->SetActive(false);
        cover->PlayForward();
        EXPECT_TRUE(cover->IsActive());
        // The cover has not moved, so no run will arrive at the start and deactivate it; this call
        // has to do so itself, before a frame passes.
        cover->PlayReverse();
        EXPECT_FALSE(cover->IsActive());
        RunFor(1);
        EXPECT_FALSE(cover->IsActive());
        EXPECT_EQ(cover->Factor, 0);
    }
    BetweenAlpha* kept = Make<BetweenAlpha>();
    kept->DeactivateOn = BetweenBase::Deactivate::Finish;
    kept->Delay = 0.3f;
    kept->PlayForward();
    kept->PlayReverse();
    EXPECT_TRUE(kept->IsActive());
}

TEST_F(Animators, LoopsTurnOrStartOverAtTheEnd) {
    // The frame lasts 0.15 s, and the first step, taken inside PlayForward, covers 0.3 of the way.
    // From 0.9 that gives 1.2: ping-pong folds the surplus of 0.2 back to 0.8, while repeat starts
    // over at 0 and drops it.
    Step(1, 0.15);
    for (const auto& [style, factor] :
         {std::pair{BetweenBase::Style::PingPong, 0.8f}, {BetweenBase::Style::Repeat, 0.0f}}) {
        BetweenScale* pulse = Make<BetweenScale>();
        pulse->style = style;
        pulse->Factor = 0.9f;
        pulse->PlayForward();
        EXPECT_NEAR(pulse->Factor, factor, 1e-5);
    }
}

TEST_F(Animators, ARunThatIsTurnedAroundEndsAtTheBeginningAndLeavesALockedAxisAlone) {
    BetweenPosition* slide = Make<BetweenPosition>();
    slide->To = {100, 100};
    slide->LockY = true;
    slide->OnFinish.Connect(Forever(), Note('f'));
    slide->PlayForward();
    RunFor(0.2);
    EXPECT_GT(slide->node->AnchoredPosition().x, 30);
    EXPECT_EQ(slide->node->AnchoredPosition().y, 0);
    // The way out is broken off here, so the one f comes from the arrival back at the beginning.
    slide->Toggle();
    RunFor(1);
    EXPECT_EQ(slide->node->AnchoredPosition(), Vec2{});
    EXPECT_EQ(heard, "f");
}

TEST_F(Animators, ATweenIsReplacedByItsLikeAndEndsSilentlyWithItsTarget) {
    Transitions transitions;
    Group* kept = Make<Group>();
    Group* lost = Make<Group>();
    transitions.FadeCanvasGroupIn(kept, 0.3f, Note('a')).FadeCanvasGroupOut(kept, 0.3f, Note('b'));
    transitions.FadeCanvasGroupIn(lost, 0.3f, Note('c'));
    lost->node->Destroy();
    RunFor(1);
    EXPECT_EQ(heard, "b");
    EXPECT_EQ(kept->Alpha(), 0);
}

TEST_F(Animators, ASequenceGoesOnWhenTheLastTweenOfAStepEnds) {
    Group* group = Make<Group>();
    Transitions()
        .SequenceBegin()
        .FadeCanvasGroupIn(group, 0.5f, Note('a'))
        .MoveTransformLocal(group->node, {}, {9, 9}, 0.1f, Note('b'))
        .Step()
        .ScaleTransform(group->node, {1, 1}, {2, 2}, 0.1f, Note('c'))
        .SequenceEnd();
    RunFor(1);
    EXPECT_EQ(heard, "bca");
}

// The steps' routines do not start one another: a routine started from inside another's first step by the same call
// would take its first step a frame late.
TEST_F(Animators, StepsThatEndAtOnceLeadStraightOnToTheNext) {
    Group* group = Make<Group>();
    Transitions()
        .SequenceBegin()
        .FadeCanvasGroupOut(group, 0, Note('a'))
        .Step()
        .ScaleTransform(group->node, {1, 1}, {3, 3}, 0, Note('b'))
        .Step()
        .MoveTransformLocal(group->node, {}, {9, 9}, 0, Note('c'))
        .FadeCanvasGroupIn(group, 0.5f, Note('d'))
        .SequenceEnd();
    // No frame has passed: the three tweens of no length have ended inside the call that builds
    // the sequence, and the last fade has already raised alpha from the 0 that the first one left.
    EXPECT_EQ(heard, "abc");
    EXPECT_EQ(group->node->Scale(), (Vec2{3, 3}));
    EXPECT_GT(group->Alpha(), 0);
    RunFor(1);
    EXPECT_EQ(heard, "abcd");
}

TEST_F(Animators, ADialogThatIsHiddenTwiceStillRunsItsFollowUpAndGoes) {
    Node* root = Root()->AddChild();
    root->SetActive(false);
    const Ref<PopupController> popup = root->Add<PopupController>();
    popup->shaderAlphaTween = Make<BetweenAlpha>(root);
    popup->contentAlphaTween = Make<BetweenAlpha>(root);
    popup->Show();
    RunFor(1);
    popup->Hide(Note('a'));
    popup->Show();
    RunFor(2);
    EXPECT_TRUE(popup->IsActive()) << "showing calls a hide off";

    // HideElements finishes this hide within the call and so runs c. The a of the hide that Show
    // called off must be missing here, not merely late.
    popup->Hide(Note('c'));
    popup->HideElements();
    EXPECT_EQ(std::exchange(heard, ""), "c") << "hiding at once ends a hide";
    popup->ShowElements();

    popup->HideAndDestroy(Note('b'));
    popup->Hide();
    Step();
    EXPECT_EQ(heard, "b");
    EXPECT_FALSE(popup);
}

} // namespace
} // namespace velmora
