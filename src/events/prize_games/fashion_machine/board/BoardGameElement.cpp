/*
 * Runs the look of one board cell: its numbered face, its picture face, its marked or blinking
 * number and its flashing background. A flip is driven by the rotation animator's finish signal,
 * which fires for the way out and again for the way back, and isFlippingBack tells the two apart.
 * The alpha animator's finish signal hides the background once a flash has faded.
 */
#include "events/prize_games/fashion_machine/board/BoardGameElement.h"

#include <string>

namespace velmora {

REGISTER_COMPONENT(BoardGameElement);

void BoardGameElement::OnCreate() {
    rotationAnimator->OnFinish.Connect(this, &BoardGameElement::OnFlipEnded);
    alphaAnimator->OnFinish.Connect(this, &BoardGameElement::DeactivateBackground);
}

void BoardGameElement::Flip() {
    isFlippingBack = false;
    rotationAnimator->ResetToBeginning();
    rotationAnimator->PlayForward();
}

// Called at the end of both halves. Without this test the return would count as another half way
// point, and the cell would keep turning.
void BoardGameElement::OnFlipEnded() {
    if (isFlippingBack) return;
    DoMidFlipChanges();
}

void BoardGameElement::DoMidFlipChanges() {
    // With the changes stopped the cell still turns over and back, but keeps its face and its
    // value.
    if (!stopMidFlipChanges) {
        ChangeToFlippedState();
        SetValue(0);
    }
    // Set before the reverse run starts, so that its finish signal already finds the flag.
    isFlippingBack = true;
    rotationAnimator->PlayReverse();
}

void BoardGameElement::ChangeToDefault(bool partyPlanningMachine) {
    image->SetActive(false);
    text->SetActive(true);
    background->SetActive(true);
    button->SetInteractable(true);
    background->SetSprite(defaultElementBackground);
    background->SetAlpha(1);
    // The blinking must stop before the plain colour is set, or the animator could go on
    // overwriting it.
    numberColorAnimator->SetEnabled(false);
    text->SetColor(defaultTextColor);
    if (!partyPlanningMachine) return;
    // Zero is also what HighlightCells takes for a collected cell, so an emptied cell is passed
    // over until it gets a number.
    value = 0;
    text->SetText("");
}

void BoardGameElement::ChangeToMarked(int reelValue) {
    if (reelValue > 0) {
        numberColorAnimator->SetEnabled(false);
        text->SetColor(markedTextColor);
    } else if (reelValue < 0 && !numberColorAnimator->IsEnabled()) {
        // A number that already blinks is left to go on, not started afresh. A reelValue of 0
        // changes nothing.
        numberColorAnimator->SetEnabled(true);
        numberColorAnimator->ResetToBeginning();
        numberColorAnimator->PlayForward();
    }
}

void BoardGameElement::ChangeToFlippedState() {
    background->SetActive(false);
    text->SetActive(false);
    image->SetActive(true);
    button->SetInteractable(false);
}

void BoardGameElement::SetValue(int newValue) {
    value = newValue;
    text->SetText(std::to_string(newValue));
}

void BoardGameElement::SetFlashyBackground() {
    background->SetActive(true);
    background->SetSprite(markedElementBackground);
    background->SetAlpha(1);
}

void BoardGameElement::ActivateAlphaAnimation() {
    alphaAnimator->ResetToBeginning();
    alphaAnimator->PlayForward();
}

void BoardGameElement::DeactivateBackground() {
    // Rewound so that the next flash does not start from the faded end.
    alphaAnimator->ResetToBeginning();
    background->SetActive(false);
}

} // namespace velmora
