/*
 * Shows a pin with one of three pictures and can rotate a set of swappable pictures on it. The
 * rotation is an endless routine whose handle lets a new start stop the previous one.
 */
#include "ui_kit/indicators/PinScript.h"

namespace velmora {
namespace {

constexpr double kSecondsPerImage = 1;

} // namespace

REGISTER_COMPONENT(PinScript);

void PinScript::ShowPin(PinType type, bool isSwapAnimated) {
    goPinActionImg->SetActive(type == PinType::Action);
    goPinRewardImg->SetActive(type == PinType::Reward);
    goPinTimedActionImg->SetActive(type == PinType::TimedAction);
    SetActive(true);
    if (isSwapAnimated) StartImageSwapAnimation();
}

void PinScript::TogglePin(bool show, PinType type, bool isSwapAnimated) {
    show ? ShowPin(type, isSwapAnimated) : HidePin();
}

void PinScript::StartImageSwapAnimation() {
    StopAnimationIfPresent();
    // An empty set would have no picture to index and would make the modulo below divide by zero.
    if (!animatedSwappablePinImages.empty()) pinSwapAnimationRoutine = StartRoutine(SwapImages());
}

void PinScript::UpdateCarnivalPin(bool showLuckyCards, bool showFashionMachine) {
    if (!showLuckyCards && !showFashionMachine) return;
    // `ShowPin` can start a rotation but does not end one, so an earlier one would go on playing
    // over the single picture chosen below.
    StopAnimationIfPresent();
    ShowPin(PinType::Action, showLuckyCards && showFashionMachine);
    if (showLuckyCards && showFashionMachine) return;
    animatedSwappablePinImages.at(0)->SetActive(showLuckyCards);
    animatedSwappablePinImages.at(1)->SetActive(showFashionMachine);
    animatedSwappablePinImages[showLuckyCards ? 0 : 1]->PlayForward();
}

Routine PinScript::SwapImages() {
    for (BetweenAlpha* image : animatedSwappablePinImages) {
        image->SetActive(true);
        image->SnapTo(false);
    }
    for (size_t index = 0;; index = (index + 1) % animatedSwappablePinImages.size()) {
        animatedSwappablePinImages[index]->PlayForward();
        co_await Seconds(kSecondsPerImage);
        // The next picture starts forward in the same step, so the two overlap.
        animatedSwappablePinImages[index]->PlayReverse();
    }
}

} // namespace velmora
