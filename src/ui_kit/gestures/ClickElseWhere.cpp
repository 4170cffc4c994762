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
    const bool isInside = node->LocalRect().Contains(node->ScreenToLocal(*clickCoords));
    if (!isInside && Ports::tutorial->IsActive()) return;
    clickCoords.reset();
    if (!isInside) onClickElseWhere();
}

} // namespace velmora
