#include "events/prize_games/fashion_machine/board/SpinGameElement.h"

#include <algorithm>
#include <cmath>

#include "shell/SoundManager.h"

namespace velmora {

namespace {

/// What a turning reel shows, cycled.
constexpr int kSpinningValues[] = {20, 1, 43, 2, 15, 67};
/// Below this distance from its window the resting part snaps and the reel stops.
constexpr float kStopDistance = 2;

} // namespace

REGISTER_COMPONENT(SpinGameElement);

void SpinGameElement::OnCreate() {
    LayOut();
}

static int IndexOf(const std::vector<Ref<SpinPart>>& parts, const SpinPart* part) {
    const auto found = std::ranges::find_if(parts, [part](const Ref<SpinPart>& each) { return each.Get() == part; });
    return static_cast<int>(found - parts.begin());
}

void SpinGameElement::LayOut() {
    const int resting = IndexOf(movingObjects, targetPositionObject.Get());
    targetPosition = targetPositionObject->node->LocalPosition().y;
    for (int i = 0; i < static_cast<int>(movingObjects.size()); ++i)
        PlaceAt(i, targetPosition + static_cast<float>(resting - i) * spaceBetweenObjects);
    despawnPosition = movingObjects.back()->node->LocalPosition().y;
}

void SpinGameElement::PlaceAt(int index, float y) {
    Node& part = *movingObjects[index]->node;
    part.SetLocalPosition({part.LocalPosition().x, y});
}

void SpinGameElement::StartSpin() {
    if (isSpinning) return;
    objectsDistanceFromSelectedObject.assign(movingObjects.size(), 0);
    topObjectIndex = 0;
    spinningValues.assign(std::begin(kSpinningValues), std::end(kSpinningValues));
    stopIsAvailable = false;
    isSpinning = true;
    isSpinningAtMaxSpeed = true;
    isStopping = false;
    timeOfSpinStart = Time::SinceStart() + timeOfMaxSpinning;
}

void SpinGameElement::ResetView() {
    for (const Ref<SpinPart>& part : movingObjects) part->SetNumber(0);
    targetPositionObject->SetNumber(0);
}

void SpinGameElement::OnFrame() {
    if (!isSpinning) return;
    if (isSpinningAtMaxSpeed)
        TurnAtFullSpeed(Time::Delta());
    else if (isStopping)
        SlowDown(Time::Delta());
}

void SpinGameElement::MoveToTop(int index) {
    PlaceAt(index, movingObjects[topObjectIndex]->node->LocalPosition().y + spaceBetweenObjects);
    topObjectIndex = index;
}

void SpinGameElement::TurnAtFullSpeed(float delta) {
    for (int i = 0; i < static_cast<int>(movingObjects.size()); ++i) {
        const float y = movingObjects[i]->node->LocalPosition().y;
        if (y > despawnPosition) {
            PlaceAt(i, y - speed * delta);
            continue;
        }
        MoveToTop(i);
        if (isSpinningAtMaxSpeed && Time::SinceStart() >= timeOfSpinStart && stopIsAvailable) {
            ChooseToRest(i);
            continue;
        }
        movingObjects[i]->SetNumber(spinningValues.front());
        spinningValues.push_back(spinningValues.front());
        spinningValues.pop_front();
    }
}

void SpinGameElement::ChooseToRest(int index) {
    isSpinningAtMaxSpeed = false;
    isStopping = true;
    selectedObjectIndex = index;
    SoundManager::instance->PlayOneShot(soundSpiningEnd);
    movingObjects[index]->SetNumber(selectedNumber);
    // The strip keeps its order around the wrap: those after the chosen part hang below it, then those before.
    const int count = static_cast<int>(movingObjects.size());
    for (int step = 0; step < count; ++step)
        objectsDistanceFromSelectedObject[(index + step) % count] = -static_cast<float>(step) * spaceBetweenObjects;
}

void SpinGameElement::SlowDown(float delta) {
    Node& chosen = *movingObjects[selectedObjectIndex]->node;
    const float y = chosen.LocalPosition().y;
    const float newY = y + (targetPosition - y) * std::clamp(delta * smoothFactor, 0.0f, 1.0f);
    PlaceAt(selectedObjectIndex, newY);
    for (int i = 0; i < static_cast<int>(movingObjects.size()); ++i) {
        if (i == selectedObjectIndex) continue;
        if (movingObjects[i]->node->LocalPosition().y <= despawnPosition) {
            objectsDistanceFromSelectedObject[i] =
                objectsDistanceFromSelectedObject[topObjectIndex] + spaceBetweenObjects;
            topObjectIndex = i;
        }
        PlaceAt(i, newY + objectsDistanceFromSelectedObject[i]);
    }
    if (std::abs(newY - targetPosition) >= kStopDistance) return;
    PlaceAt(selectedObjectIndex, targetPosition);
    for (int i = 0; i < static_cast<int>(movingObjects.size()); ++i)
        if (i != selectedObjectIndex) PlaceAt(i, targetPosition + objectsDistanceFromSelectedObject[i]);
    targetPositionObject = movingObjects[selectedObjectIndex];
    isStopping = false;
    isSpinning = false;
}

} // namespace velmora
