/*
 * Records when components are created, enabled, started, run and destroyed, and when their
 * routines go on. A Witness appends each step to a shared string that the tests compare whole, so
 * a wrong order fails as surely as a missing call. Routine tests use a disabled Witness, whose own
 * frames add nothing to the string. Time passes only by Step, RunFor or the clock.
 */
#include "support/base/ExpectedErrors.h"
#include "support/engine/EngineTest.h"

namespace velmora {
namespace {

std::string heard;

struct Witness : Component {
    void Say(const std::string& what) const { heard += node->name + "." + what + " "; }
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStarted() override { Say("start"); }
    void OnFrame() override {
        Say("frame");
        // Lets a test act from inside a running frame, for instance by destroying the component
        // that is calling.
        if (eachFrame) eachFrame();
    }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }

    Routine Inner() {
        co_await Seconds(0.1);
        Say("inner");
        if (eachFrame) eachFrame();
    }
    Routine Outer() {
        Say("begin");
        co_await Inner();
        // Reached once Inner has run to its end, so "end" can't be said before "inner".
        co_await EndOfFrame();
        Say("end");
    }

    /// Says `what` at each of its next `times` waits.
    Routine Each(Wait (*wait)(), int times, std::string what) {
        for (int count = 0; count < times; ++count) {
            // The wait comes as a function and not as a value, so that each round awaits a new
            // one.
            co_await wait();
            Say(what);
        }
    }

    /// Starts itself again, `times` in all, with nothing to wait on.
    Routine Again(int times) {
        Say("again");
        if (times > 1) StartRoutine(Again(times - 1));
        co_return;
    }
    /// The same through another routine.
    Routine Ping(int times) {
        Say("ping");
        if (times > 1) StartRoutine(Pong(times - 1));
        co_return;
    }
    Routine Pong(int times) {
        Say("pong");
        if (times > 1) StartRoutine(Ping(times - 1));
        co_return;
    }
    /// Starts `Each` in its first step.
    Routine Starter() {
        Say("starter");
        StartRoutine(Each(&NextFrame, 1, "each"));
        Say("started");
        co_return;
    }

    std::function<void()> eachFrame;
};

class LifeCycle : public EngineTest {
protected:
    Witness* Make(Node* parent, const std::string& name) { return parent->AddChild(name)->Add<Witness>(); }
    Witness* MakeQuiet() {
        Witness* witness = Make(Root(), "a");
        // Disabled only after it was added, so that creation is over and frames say nothing. Its
        // routines run all the same.
        witness->SetEnabled(false);
        heard.clear();
        return witness;
    }
    static std::string Heard() { return std::exchange(heard, ""); }

    void SetUp() override { heard.clear(); }
};

TEST_F(LifeCycle, CreatesAtFirstActivationAndDestroysAtTheFramesEnd) {
    const Ref<Node> holder = Root()->AddChild("a");
    holder->SetActive(false);
    holder->Add<Witness>();
    Make(holder, "b");
    EXPECT_EQ(Heard(), "");
    // A plain search passes over what is inactive; Search::All finds it.
    EXPECT_FALSE(FindAnywhere<Witness>());
    EXPECT_TRUE(FindAnywhere<Witness>(Search::All));

    holder->SetActive(true);
    // The child's component is created and enabled before the parent's.
    EXPECT_EQ(Heard(), "b.create b.enable a.create a.enable ");
    holder->Destroy();
    Step();
    // Destroy waits for the frame's end, so both still start and run. Disabling goes from the
    // child up, destroying from the parent down.
    EXPECT_EQ(Heard(), "b.start a.start b.frame a.frame b.disable a.disable a.destroy b.destroy ");
    EXPECT_FALSE(holder);
    EXPECT_FALSE(FindAnywhere<Witness>(Search::All));
}

TEST_F(LifeCycle, CodeRunsOnAfterDestroyingItsOwnerAndAThrowSparesTheFrame) {
    ExpectedErrors errors;
    Witness* first = Make(Root(), "a");
    Make(Root(), "b");
    first->eachFrame = [first, self = Ref(first)] {
        // The component is destroyed while its own callback runs. The plain pointer still serves
        // for "after", but the Ref is empty by then, so using it throws before "never" is said.
        // The throw is logged as one error, and b still has its frame.
        first->node->DestroyNow();
        first->Say("after");
        self->Say("never");
    };
    Heard();
    Step();
    EXPECT_EQ(Heard(), "a.start b.start a.frame a.disable a.destroy a.after b.frame ");
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(LifeCycle, ARoutineRunsAtOnceAndThroughAnInnerOne) {
    Witness* witness = MakeQuiet();
    const RoutineHandle handle = witness->StartRoutine(witness->Outer());
    EXPECT_EQ(Heard(), "a.begin ");
    RunFor(0.2);
    EXPECT_EQ(Heard(), "a.inner a.end ");
    EXPECT_FALSE(handle.IsRunning());
}

// A routine that started itself again at once would run to the same start again, and so on without end: the start
// that would recurse waits a frame.
TEST_F(LifeCycle, ARoutineThatStartsItselfAgainBeforeAnyWaitTakesItsNextTurnAFrameLater) {
    Witness* witness = MakeQuiet();
    witness->StartRoutine(witness->Again(1000));
    // The first start and the one inside it run at once; the third would recurse and waits. From
    // then on each frame brings one turn.
    EXPECT_EQ(Heard(), "a.again a.again ");
    Step();
    EXPECT_EQ(Heard(), "a.again ");
    Step(3);
    EXPECT_EQ(Heard(), "a.again a.again a.again ");

    // Stops the turn still waiting, which would otherwise mix into the next check.
    witness->StopAllRoutines();
    witness->StartRoutine(witness->Ping(1000));
    // Through two routines the chain gets one step further, ping, pong and ping, before the next
    // start has to wait.
    EXPECT_EQ(Heard(), "a.ping a.pong a.ping ");
    Step();
    EXPECT_EQ(Heard(), "a.pong a.ping ");
}

TEST_F(LifeCycle, ARoutineStartedFromAnothersFirstStepRunsAtOnce) {
    Witness* witness = MakeQuiet();
    witness->StartRoutine(witness->Starter());
    // Each reaches its wait before it says anything, so "started" follows directly.
    EXPECT_EQ(Heard(), "a.starter a.started ");
    Step();
    EXPECT_EQ(Heard(), "a.each ");
}

TEST_F(LifeCycle, ARoutineEndsForGoodWithItsOwnerOrFromInside) {
    Witness* witness = MakeQuiet();
    witness->StartRoutine(witness->Outer());
    witness->SetActive(false);
    // Activating again does not revive the routine that ended with the deactivation.
    witness->SetActive(true);
    RunFor(0.2);
    EXPECT_EQ(Heard(), "a.begin ");

    witness->eachFrame = [witness] { witness->node->DestroyNow(); };
    witness->StartRoutine(witness->Outer());
    RunFor(0.2);
    // The routine destroys its owner from within Inner, so Outer never gets to "end". No "disable"
    // is heard, since the component was disabled already.
    EXPECT_EQ(Heard(), "a.begin a.inner a.destroy ");
}

TEST_F(LifeCycle, SpareTimeComesOnceAFrameAfterTheFramesEnd) {
    Witness* witness = MakeQuiet();
    witness->StartRoutine(witness->Each(&SpareTime, 2, "spare"));
    witness->StartRoutine(witness->Each(&EndOfFrame, 3, "end"));
    Step();
    // The spare-time routine was started first, yet it speaks after the frame's end.
    EXPECT_EQ(Heard(), "a.end a.spare ");
    Step(2);
    EXPECT_EQ(Heard(), "a.end a.spare a.end ");
}

TEST_F(LifeCycle, APauseCountsForRealTimeOnly) {
    Witness* witness = MakeQuiet();
    witness->After(1, [witness] { witness->Say("late"); });
    engine.Pause();
    clock.Advance(60);
    engine.Resume();
    Step();
    // The second that After waits for is game time, and of that just one frame has passed, though
    // the real clock moved on by 60 seconds.
    EXPECT_EQ(Heard(), "");
    EXPECT_NEAR(Time::SinceStart(), kFrame, 1e-6);
    EXPECT_GT(Time::RealSinceStart(), 60);
}

TEST_F(LifeCycle, ReparentingCanKeepThePlaceOnScreen) {
    Node* turned = Root()->AddChild();
    turned->SetRotation(-270);
    turned->SetScale({-2, 2});
    Node* node = Root()->AddChild();
    node->SetOffsets({100, 200}, {-50, -60});
    const auto before = node->WorldCorners();

    node->SetParent(turned, Keep::World);
    // A turn of -270 is reported as the equal 90.
    EXPECT_EQ(turned->Rotation(), 90);
    for (int corner = 0; corner < 4; ++corner) EXPECT_LT(Distance(node->WorldCorners()[corner], before[corner]), 1e-3);
    // The node now hangs below turned, so this would close a circle.
    EXPECT_THROW(turned->SetParent(node), std::logic_error);
}

} // namespace
} // namespace velmora
