/*
 * Feeds presses, drags, keys and wheel turns to small screens built from markup and checks who
 * receives them. The listeners append what they hear to one shared string, as "node.event ", and a
 * test compares that string with the expected order. Fed events take effect in the frames that
 * follow, so tests that feed Input directly step before they look.
 */
#include "engine/input/Input.h"

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"
#include "support/engine/WidgetTest.h"

namespace velmora {
namespace {

using Phase = PointerEvent::Phase;

constexpr Vec2 kMiddle = Screen::kReferenceSize / 2;
// Shared by all listeners, so that the order of events across nodes shows as well.
std::string heard;

struct Listener : Component {
    void Note(const std::string& event) const { heard += node->name + "." + event + " "; }
};

struct TapListener : Listener, PressHandler, ClickHandler, FocusHandler {
    void OnPointerDown(const Pointer&) override { Note("down"); }
    void OnPointerUp(const Pointer&) override { Note("up"); }
    void OnPointerClick(const Pointer&) override { Note("click"); }
    // Claims Enter and leaves other keys to whoever asks Input for them.
    bool OnKey(const KeyEvent& event) override { return event.key == Key::Enter; }
    void OnText(const TextEvent& event) override { Note(event.text); }
};
REGISTER_COMPONENT(TapListener);

struct DragListener : Listener, DragHandler {
    void OnBeginDrag(const Pointer&) override { Note("begin"); }
    void OnEndDrag(const Pointer&) override { Note("end"); }
};
REGISTER_COMPONENT(DragListener);

class InputTest : public WidgetTest {
protected:
    // Returns what was heard and empties it, so that each check sees only what came since the last
    // one.
    static std::string Heard() { return std::exchange(heard, ""); }
    void SetUp() override { Heard(); }
};

TEST_F(InputTest, TheTopmostCatcherIsHit) {
    // In each case "hit" must be what lies at the screen's middle. For instance, the box of 200 by
    // 20 has its left edge at x 100 and is mirrored there, so it reaches from 100 back to -100.
    // The box of 300 by 20, turned upright 100 from the middle, spans 300 along y and still covers
    // it, while the one turned flat beside it does not.
    const char* cases[] = {
        R"(<Box/><Box name="hit" color="clear"/>)",
        R"(<Box name="hit" onTop="true"/><Box/>)",
        R"(<Box name="hit"/><Box catchesTaps="false"/><Box active="false"/><Box enabled="false"/><Box scale="0"/>)",
        R"(<Box name="hit"/><Group catchesTaps="false"><Box/></Group>)",
        R"(<Box name="hit"/><Mask size="50" x="100"><Box size="500"/></Mask>)",
        R"(<Box name="hit" anchor="center" pivot="0 0.5" size="200 20" x="100" scale="-1 1"/>)",
        R"(<Box name="hit" size="300 20" y="100" rotation="90"/><Box size="20 300" y="100" rotation="90"/>)",
        R"(<Box/><Button name="hit" interactable="false"/><Slider interactable="false"/>)",
    };
    for (const std::string children : cases) {
        Node* screen = Create("<Node>" + children + "</Node>");
        EXPECT_EQ(HitAt(kMiddle), screen->Find("hit")) << children;
        // Removed at once, or this screen would lie under the next case's and could be hit in its
        // place.
        screen->DestroyNow();
    }
}

TEST_F(InputTest, BubblesAndTellsTapsFromDrags) {
    Create(
        R"(<DragListener name="list"><TapListener name="cell" size="400"><Box name="icon"/></TapListener></DragListener>)");
    fingers.Drag(Named("icon"), {5, 5});
    EXPECT_EQ(Heard(), "cell.down cell.up cell.click ");
    // A move of 5 is still a tap. At 50 the list above the cell takes the finger over as a drag,
    // so the cell gets its up but no click.
    fingers.Drag(Named("icon"), {0, 50});
    EXPECT_EQ(Heard(), "cell.down list.begin cell.up list.end ");

    // With nothing to take the drag, a move of 50 stays a click as long as the finger is still
    // over the cell. A cell of 400 reaches 200 from its middle, so 300 leaves it.
    Named<DragListener>("list").SetEnabled(false);
    fingers.Drag(Named("icon"), {0, 50});
    EXPECT_EQ(Heard(), "cell.down cell.up cell.click ");
    fingers.Drag(Named("icon"), {0, 300});
    EXPECT_EQ(Heard(), "cell.down cell.up ");
}

TEST_F(InputTest, APressThatIsCoveredPausedOrDestroyedIsNoClick) {
    Create(R"(<Node><TapListener name="a" with="Box"/><Box name="cover" active="false"/></Node>)");
    // The order matters: the last one destroys the node that the others press.
    const std::function<void()> interruptions[] = {
        [&] { Named("cover")->SetActive(true); },
        [&] { engine.Pause(), engine.Resume(); },
        [&] { Named("a")->DestroyNow(); },
    };
    for (const auto& interrupt : interruptions) {
        fingers.Press(Named("a"));
        interrupt();
        fingers.Release();
        Named("cover")->SetActive(false);
    }
    // The first two presses end with an up but no click; the third has no up either, since its
    // node is gone by the release.
    EXPECT_EQ(Heard(), "a.down a.up a.down a.up a.down ");
}

TEST_F(InputTest, OnlyOneFingerDragsANode) {
    Create(R"(<DragListener name="list" with="Box"/>)");
    for (const int finger : {0, 1}) {
        fingers.Press(kMiddle, finger);
        fingers.Move({0, 50}, 2, finger);
    }
    EXPECT_EQ(Input::Touches().size(), 2u);
    fingers.Release(1);
    // The second finger's press and move begin no second drag, and lifting it does not end the
    // first finger's.
    EXPECT_EQ(Heard(), "list.begin ");
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsBothPhases) {
    Input::Feed(PointerEvent{Phase::Down, 0, kMiddle});
    Input::Feed(PointerEvent{Phase::Up, 0, kMiddle});
    // Both events are already waiting here, yet the frames show them one by one: down in the
    // first, up in the second, no touch in the third.
    Step();
    EXPECT_TRUE(Input::PointerDown());
    Step();
    EXPECT_TRUE(Input::PointerUp());
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, ControlAndWheelPinchWithoutPressingAnything) {
    Create(R"(<TapListener with="Box"/>)");
    const auto spread = [] { return Distance(Input::Touches().at(0).position, Input::Touches().at(1).position); };
    Input::Feed(WheelEvent{kMiddle, {0, 2}, {.control = true}});
    Step();
    // The two made-up fingers exist after the first frame and move apart in the next, so the
    // spread is measured in both and compared.
    const float before = spread();
    Step();
    EXPECT_NEAR(spread() / before, 1.21, 0.01);
    RunFor(0.5);
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(Heard(), "");
}

TEST_F(InputTest, TheSelectedNodeHasFirstCallOnTheKeyboard) {
    Create(R"(<TapListener name="field" size="100" with="Box"/>)");
    fingers.Tap(Named("field"));
    // Drops the events of the tap, which served only to select the field.
    Heard();
    for (const Key key : {Key::Enter, Key::Escape}) Input::Feed(KeyEvent{key, true, false, {}});
    Input::Feed(TextEvent{"x"});
    Step();
    EXPECT_EQ(Heard(), "field.x ");
    // The field claimed Enter in OnKey, so Input does not report it; Escape was left over and is
    // reported.
    EXPECT_FALSE(Input::KeyDown(Key::Enter));
    EXPECT_TRUE(Input::KeyDown(Key::Escape));

    // The screen's corner lies outside the field, so this tap takes the selection away.
    fingers.Tap(Vec2{1, 1});
    EXPECT_FALSE(Input::KeyDown(Key::Escape));
    EXPECT_EQ(Input::Selected(), nullptr);
}

TEST_F(InputTest, ListsWhatAFingerCanReach) {
    // Names are expected in the order of the markup, not of what lies on top. The lid of 250 over
    // a button of 300 leaves a rim of 25 on each side, enough to reach it.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Button name="covered" size="50"/><Button name="backdrop"/><Button name="card" size="600"/>
            <Button size="50" interactable="false"/><Button size="50" x="900"/>)",
         "backdrop card "},
        // Reached at a corner that the lid leaves.
        {R"(<Button name="peeking" size="300"/><Button name="lid" size="250"/>)", "peeking lid "},
        {R"(<Button name="raised" size="100" onTop="true"/><Button name="flat" size="300"/>)", "raised flat "},
        {R"(<Button name="under" size="100"/><Group catchesTaps="false"><Button size="500"/></Group>)", "under "},
        {R"(<Mask size="100"><Button name="clipped" size="400"/></Mask><Button size="50" x="200" scale="0"/>)",
         "clipped "},
        {R"(<Button name="beside" size="100" x="-200"/><Mask size="100" x="200"><Button name="inside" size="600"/></Mask>)",
         "beside inside "},
    };
    for (const auto& [children, reachable] : cases) {
        Node* screen = Create(std::string("<Node>") + children + "</Node>");
        std::string names;
        for (const Tappable& tappable : Tappables()) {
            names += tappable.node->name + " ";
            // Being listed is not enough: a tap at the point given must really arrive at that
            // node.
            EXPECT_EQ(TapReceiverAt(tappable.point), tappable.node) << children;
        }
        EXPECT_EQ(names, reachable) << children;
        screen->DestroyNow();
    }
}

TEST_F(InputTest, APointIsFoundForWhatIsReachable) {
    Create(R"(<Node><Button name="covered" size="50"/><Button name="backdrop"/></Node>)");
    EXPECT_FALSE(TapPoint(*Named("covered")));
    EXPECT_TRUE(TapPoint(*Named("backdrop")));
}

} // namespace
} // namespace velmora
