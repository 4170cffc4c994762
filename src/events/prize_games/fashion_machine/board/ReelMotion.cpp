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

void ReelMotion::MoveToTop(int index) {
    PlaceAt(index, HeightOf(topObjectIndex) + spaceBetweenObjects);
    topObjectIndex = index;
}

void ReelMotion::TurnAtFullSpeed(float delta) {
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        if (HeightOf(i) > despawnPosition) {
            PlaceAt(i, HeightOf(i) - speed * delta);
            continue;
        }
        MoveToTop(i);
        if (isSpinningAtMaxSpeed && Time::SinceStart() >= timeOfSpinStart && MayStop()) {
            ChooseToRest(i);
            continue;
        }
        ShowTurning(i, spinningValues.front());
        spinningValues.push_back(spinningValues.front());
        spinningValues.pop_front();
    }
}

void ReelMotion::ChooseToRest(int index) {
    isSpinningAtMaxSpeed = false;
    isStopping = true;
    selectedObjectIndex = index;
    OnChosen(index);
    // The strip keeps its order around the wrap: those after the chosen part hang below it, then those before.
    const int count = static_cast<int>(parts.size());
    for (int step = 0; step < count; ++step)
        objectsDistanceFromSelectedObject[(index + step) % count] = -static_cast<float>(step) * spaceBetweenObjects;
}

void ReelMotion::SlowDown(float delta) {
    const float y = HeightOf(selectedObjectIndex);
    const float newY = y + (targetPosition - y) * std::clamp(delta * smoothFactor, 0.0f, 1.0f);
    PlaceAt(selectedObjectIndex, newY);
    for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
        if (i == selectedObjectIndex) continue;
        if (HeightOf(i) <= despawnPosition) {
            objectsDistanceFromSelectedObject[i] =
                objectsDistanceFromSelectedObject[topObjectIndex] + spaceBetweenObjects;
            topObjectIndex = i;
        }
        PlaceAt(i, newY + objectsDistanceFromSelectedObject[i]);
    }
    if (std::abs(newY - targetPosition) >= kStopDistance) return;
    for (int i = 0; i < static_cast<int>(parts.size()); ++i)
        PlaceAt(i, targetPosition + objectsDistanceFromSelectedObject[i]);
    isStopping = false;
    isSpinning = false;
    OnRested(selectedObjectIndex);
}

} // namespace velmora
