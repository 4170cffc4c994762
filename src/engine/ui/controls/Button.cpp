/*
 * Turns clicks into signals and eases the button's scale as it is pressed and let go. An accepted
 * tap fires `Tapped`, then `OnTap`, then `onClick`. `RefreshLook` stops a squeeze that is still
 * running and starts the next from the present scale, so quick taps cause no jump.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Screen.h"

namespace velmora {
namespace {

constexpr float kSqueezeTime = 0.08f;
/// In canvas units, over the button's longer side.
constexpr float kLargestSqueeze = 16;

bool IsBackdrop(const Node& node) {
    const Vec2 canvas = Screen::CanvasSize();
    return node.Width() > canvas.x * 0.75f && node.Height() > canvas.y * 0.5f;
}

} // namespace

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const Pointer&) {
    if (!AcceptsInput()) {
        // Fires for the button's own switch only; a tap stopped just by a group above passes
        // silently.
        if (IsLive() && !IsInteractable()) onRefused();
        return;
    }
    Tapped()(this);
    OnTap();
    onClick();
}

void Button::RefreshLook() {
    if (IsPressed() && IsBackdrop(*node)) return;
    Control::RefreshLook();

    const float longerSide = std::max({node->Width(), node->Height(), kLargestSqueeze});
    // The milder of the two limits wins: a side of 200 allows 0.92 and keeps 0.94, while a side of
    // 800 gives 0.98.
    const float target = IsPressed() && IsInteractable() ? std::max(pressedScale, 1 - kLargestSqueeze / longerSide) : 1;
    squeezing.Stop();
    if (!IsLive()) {
        node->SetSqueeze(1);
    } else if (node->Squeeze() != target) {
        squeezing = StartRoutine(Squeeze(target));
    }
}

Routine Button::Squeeze(float target) {
    const float from = node->Squeeze();
    for (float time = Time::Delta(); time < kSqueezeTime; time += Time::Delta()) {
        node->SetSqueeze(Lerp(from, target, std::sqrt(time / kSqueezeTime)));
        co_await NextFrame();
    }
    node->SetSqueeze(target);
}

} // namespace velmora
