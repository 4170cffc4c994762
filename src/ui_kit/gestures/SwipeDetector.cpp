/*
 * Looks only at the horizontal distance between press and lift, in canvas units; the path between
 * them does not count, and a distance equal to the minimum is no swipe.
 */
#include "ui_kit/gestures/SwipeDetector.h"

#include "engine/scene/Screen.h"

namespace velmora {

REGISTER_COMPONENT(SwipeDetector);

void SwipeDetector::OnEndDrag(const Pointer& pointer) {
    const float travel = Screen::ScreenToCanvas(pointer.position - pointer.pressPosition).x;
    if (travel == 0 || std::abs(travel) <= minSpaceForTrigger) return;
    travel < 0 ? leftSwapAction() : rightSwapAction();
}

} // namespace velmora
