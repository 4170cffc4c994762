#include "engine/input/HitTest.h"
#include "engine/scene/Screen.h"
#include "engine/templates/Templates.h"
#include "home/club/ClubVisitorView.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

using ClubVisitorTest = ShellTest;

// His thought stands out beside his head, past the edge of his place: a tap on any of it is a tap on him, which opens
// his panel, rather than on the scene behind, which would take the guide's words away and open nothing.
TEST_F(ClubVisitorTest, ATapOnHisThoughtIsATapOnHim) {
    const Ref visitor = Templates::Create<ClubVisitorView>("Prefabs/Club/Visitor", Root());
    visitor->SetActive(true);
    Step(2);
    const Rect place = visitor->node->CanvasBounds();
    const Rect thought = visitor->node->Find("thoughtBubble")->CanvasBounds();
    ASSERT_GT(thought.max.x, place.max.x) << "the thought no longer stands out of his place";
    for (const float share : {0.25f, 0.5f, 0.9f}) {
        const Vec2 at{Lerp(thought.min.x, thought.max.x, share), thought.Center().y};
        EXPECT_EQ(TapReceiverAt(Screen::CanvasToScreen(at)), visitor->node) << share;
    }
}

} // namespace
} // namespace velmora
