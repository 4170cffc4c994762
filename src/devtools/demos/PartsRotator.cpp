/*
 * Keeps two objects taking turns at the middle point: each button click starts two moves at once,
 * one outward and one inward, in the direction that the button picks. A pair of flags says which
 * object is to leave next.
 */
#include "devtools/demos/PartsRotator.h"

#include "engine/Random.h"

namespace velmora {

REGISTER_COMPONENT(PartsRotator);

void PartsRotator::OnCreate() {
    btnRotateRight->onClick.Connect(this, &PartsRotator::RotateRight);
    btnRotateLeft->onClick.Connect(this, &PartsRotator::RotateLeft);
}

Color PartsRotator::GetRandomColor() {
    const auto channel = [] { return static_cast<float>(Random::Range(100, 255)) / 255.f; };
    const float red = channel();
    const float green = channel();
    return {red, green, channel(), 1};
}

void PartsRotator::Rotate(Node* farSide, Node* nearSide) {
    if (!firstItemImage) firstItemImage = FirstObjectTween->node->Get<Image>();
    if (!secondItemImage) secondItemImage = SecondObjectTween->node->Get<Image>();
    if (!isFirstInMiddle && !isSecondInMiddle) return;

    const bool firstLeaves = isFirstInMiddle;
    BetweenTransform& leaving = firstLeaves ? *FirstObjectTween : *SecondObjectTween;
    BetweenTransform& coming = firstLeaves ? *SecondObjectTween : *FirstObjectTween;
    (firstLeaves ? secondItemImage : firstItemImage)->SetColor(GetRandomColor());
    Move(leaving, MiddlePoint, farSide, 0.4f);
    Move(coming, nearSide, MiddlePoint, 0.25f);
    // The flags swap when the moves start, not when they end, so a click in mid-turn already sends
    // out the object that is still coming in.
    std::swap(isFirstInMiddle, isSecondInMiddle);
}

void PartsRotator::Move(BetweenTransform& tween, Node* from, Node* to, float seconds) {
    tween.From = from;
    tween.To = to;
    tween.Duration = seconds;
    tween.ResetToBeginning();
    tween.PlayForward();
}

} // namespace velmora
