/*
 * Moves the next child to the first touch on the frame it begins, and ignores further fingers.
 */
#include "shell/screen/TapSparkles.h"

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

namespace velmora {

REGISTER_COMPONENT(TapSparkles);

void TapSparkles::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return;

    Node* sparkle = node->Child(next);
    next = (next + 1) % node->ChildCount();
    // Switched off first, so that a child still active from an earlier tap starts again.
    sparkle->SetActive(false);
    sparkle->SetCanvasPosition(Screen::ScreenToCanvas(touches.front().position));
    sparkle->SetActive(true);
}

} // namespace velmora
