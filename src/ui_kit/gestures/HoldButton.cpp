/*
 * Runs one timing routine for each press, which a release, a new press or disabling stops,
 * emptying the picture. `onRelease` fires at each pointer up, also when `onHold` has already
 * fired.
 */
#include "ui_kit/gestures/HoldButton.h"

namespace velmora {

REGISTER_COMPONENT(HoldButton);

void HoldButton::OnPointerDown(const Pointer&) {
    Stop();
    holdCoroutine = StartRoutine(Hold());
}

void HoldButton::OnPointerUp(const Pointer& pointer) {
    Stop();
    onRelease(pointer);
}

Routine HoldButton::Hold() {
    for (float held = 0; held < holdTime; held += Time::Delta()) {
        if (imgProgress) imgProgress->SetFillAmount(held / holdTime);
        co_await NextFrame();
    }
    Stop();
    onHold();
}

void HoldButton::Stop() {
    holdCoroutine.Stop();
    if (imgProgress) imgProgress->SetFillAmount(0);
}

} // namespace velmora
