/*
 * Compares each release with the remembered one; a pair closer than `treshold` clears the memory,
 * so a third quick tap begins a new pair.
 */
#include "ui_kit/gestures/DoubleClickEvent.h"

#include "engine/input/Input.h"

namespace velmora {

REGISTER_COMPONENT(DoubleClickEvent);

void DoubleClickEvent::OnPointerUp(const Pointer&) {
    if (Input::Touches().size() > 1) return;
    if (timerClick && Time::SinceStart() - *timerClick < treshold) {
        timerClick.reset();
        doubleTap();
    } else {
        timerClick = Time::SinceStart();
    }
}

} // namespace velmora
