#pragma once

#include <deque>
#include <string>
#include <vector>

#include "events/prize_games/fashion_machine/board/SpinPart.h"

namespace velmora {

/// One reel: a strip of parts that scroll downward and wrap around, until the board lets it stop on its value.
class SpinGameElement : public Component {
public:
    /// Ignored while it turns.
    void StartSpin();
    /// Every part shows nothing.
    void ResetView();

    bool IsSpinning() const { return isSpinning; }
    SpinPart& RestingPart() const { return *targetPositionObject; }

    /// The value it stops on, once `stopIsAvailable` is set.
    int selectedNumber = 0;
    bool stopIsAvailable = false;

    PROPERTY(float, speed, 1800);
    PROPERTY(float, timeOfMaxSpinning, 0.9f);
    PROPERTY(float, smoothFactor, 9);
    PROPERTY(float, spaceBetweenObjects, 96);
    PROPERTY(std::string, soundSpiningEnd, "Sounds/SpinStop");

private:
    void OnCreate() override;
    void OnFrame() override;
    void LayOut();
    void TurnAtFullSpeed(float delta);
    void SlowDown(float delta);
    void ChooseToRest(int index);
    void MoveToTop(int index);
    void PlaceAt(int index, float y);

    PIECES(SpinPart, movingObjects);
    PIECE(SpinPart, targetPositionObject);

    bool isSpinning = false;
    bool isSpinningAtMaxSpeed = false;
    bool isStopping = false;
    double timeOfSpinStart = 0;
    int topObjectIndex = 0;
    int selectedObjectIndex = 0;
    float despawnPosition = 0;
    float targetPosition = 0;
    std::vector<float> objectsDistanceFromSelectedObject;
    std::deque<int> spinningValues;
};

} // namespace velmora
