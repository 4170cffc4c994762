#include "events/prize_games/fashion_machine/board/ReelMotion.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

/// What a turning reel shows, cycled.
constexpr int kSpinningValues[] = {20, 1, 43, 2, 15, 67};
/// Below this distance from its window the resting part snaps and the reel stops.
constexpr float kStopDistance = 2;

} // namespace

// The top part, the distance table and the value queue are set once: a spin starts where the last one rested, and
// a top part forgotten between spins would put the next part to wrap onto one that stands in the strip.
void ReelMotion::OnCreate() {
    LayOut();
    objectsDistanceFromSelectedObject.assign(parts.size(), 0);
    topObjectIndex = 0;
    spinningValues.assign(std::begin(kSpinningValues), std::end(kSpinningValues));
}

// The parts stand one step apart around the resting part, in their order from the top.
void ReelMotion::LayOut() {
    parts = Parts();
    const Node* target = &Target();
    const int resting = static_cast<int>(std::ranges::find(parts, target) - parts.begin());
    targetPosition = target->LocalPosition().y;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i)
        PlaceAt(i, targetPosition + static_cast<float>(resting - i) * spaceBetweenObjects);
    despawnPosition = HeightOf(static_cast<int>(parts.size()) - 1);
}

float ReelMotion::HeightOf(int index) const {
    return parts[index]->LocalPosition().y;
}

void ReelMotion::PlaceAt(int index, float y) {
    Node& part = *parts[index];
    part.SetLocalPosition({part.LocalPosition().x, y});
}

void ReelMotion::StartSpin() {
    if (isSpinning) return;
    isSpinning = true;
    isSpinningAtMaxSpeed = true;
    isStopping = false;
    timeOfSpinStart = Time::SinceStart() + timeOfMaxSpinning;
}

void ReelMotion::OnFrame() {
    if (!isSpinning) return;
    if (isSpinningAtMaxSpeed)
        TurnAtFullSpeed(Time::Delta());
    else if (isStopping)
        SlowDown(Time::Delta());
}

// The strip is a loop: a part that passes below the lowest place comes back a whole strip higher, so the parts keep
// their steps however far a long frame carries them.
void ReelMotion::MoveToTop(int index) {
    PlaceAt(index, HeightOf(index) + static_cast<float>(parts.size()) * spaceBetweenObjects);
    topObjectIndex = index;
}

// The part that has passed lowest below the lowest place, other than `except`; -1 when none has.
int ReelMotion::LowestPassed(int except) const {
    int lowest = -1;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        if (i == except || HeightOf(i) > despawnPosition) continue;
        if (lowest < 0 || HeightOf(i) < HeightOf(lowest)) lowest = i;
    }
    return lowest;
}

// Those that passed in one frame wrap in the order that they passed, the lowest first, as they would have over
// shorter frames.
void ReelMotion::TurnAtFullSpeed(float delta) {
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) PlaceAt(i, HeightOf(i) - speed * delta);
    for (int i = LowestPassed(-1); i >= 0; i = LowestPassed(-1)) {
        MoveToTop(i);
        if (Time::SinceStart() >= timeOfSpinStart && MayStop()) {
            // The rest that passed in this frame wrap while it slows down, above it.
            ChooseToRest(i);
            return;
        }
        ShowTurning(i, spinningValues.front());
        spinningValues.push_back(spinningValues.front());
        spinningValues.pop_front();
    }
}

// The others keep where they stand from the chosen part, which is the top one.
void ReelMotion::ChooseToRest(int index) {
    isSpinningAtMaxSpeed = false;
    isStopping = true;
    selectedObjectIndex = index;
    OnChosen(index);
    for (int i = 0; i < static_cast<int>(parts.size()); ++i)
        objectsDistanceFromSelectedObject[i] = HeightOf(i) - HeightOf(index);
}

void ReelMotion::SlowDown(float delta) {
    const float y = HeightOf(selectedObjectIndex);
    const float newY = y + (targetPosition - y) * std::clamp(delta * smoothFactor, 0.0f, 1.0f);
    for (int i = LowestPassed(selectedObjectIndex); i >= 0; i = LowestPassed(selectedObjectIndex)) {
        objectsDistanceFromSelectedObject[i] = objectsDistanceFromSelectedObject[topObjectIndex] + spaceBetweenObjects;
        topObjectIndex = i;
        // Above the lowest place until the strip is laid out again below.
        PlaceAt(i, despawnPosition + spaceBetweenObjects);
    }
    for (int i = 0; i < static_cast<int>(parts.size()); ++i)
        PlaceAt(i, (i == selectedObjectIndex ? newY : newY + objectsDistanceFromSelectedObject[i]));
    if (std::abs(newY - targetPosition) >= kStopDistance) return;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i)
        PlaceAt(i, targetPosition + objectsDistanceFromSelectedObject[i]);
    isStopping = false;
    isSpinning = false;
    OnRested(selectedObjectIndex);
}

} // namespace velmora
