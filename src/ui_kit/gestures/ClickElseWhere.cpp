#include "ui_kit/gestures/ClickElseWhere.h"

#include "core/ports/TutorialPort.h"
#include "engine/input/Input.h"

namespace velmora {

REGISTER_COMPONENT(ClickElseWhere);

void ClickElseWhere::OnEnable() {
    enabledAt = Time::SinceStart();
}

void ClickElseWhere::OnFrame() {
    // A tap that is over within one frame would otherwise close what it has just opened.
    if (Input::PointerDown() && Time::SinceStart() > enabledAt) clickCoords = Input::PointerPosition();
    if (!clickCoords) return;
    // Its rectangle is read at the press, not when it was enabled, so that a node that has moved since still counts.
    const bool isInside = node->LocalRect().Contains(node->ScreenToLocal(*clickCoords));
    if (!isInside && Ports::tutorial->IsActive()) return;
    clickCoords.reset();
    if (!isInside) onClickElseWhere();
}

} // namespace velmora
