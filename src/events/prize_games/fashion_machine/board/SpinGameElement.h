#pragma once

#include <string>

#include "events/prize_games/fashion_machine/board/ReelMotion.h"
#include "events/prize_games/fashion_machine/board/SpinPart.h"

namespace velmora {

/// One reel of the board: it turns through a fixed run of values until the board lets it stop on its own.
class SpinGameElement : public ReelMotion {
public:
    /// Every part shows nothing.
    void ResetView();
    SpinPart& RestingPart() const { return *targetPositionObject; }

    /// The value it stops on, once `stopIsAvailable` is set.
    int selectedNumber = 0;
    bool stopIsAvailable = false;

    void StartSpin() {
        if (!IsSpinning()) stopIsAvailable = false;
        ReelMotion::StartSpin();
    }

private:
    std::vector<Node*> Parts() const override;
    Node& Target() const override { return *targetPositionObject->node; }
    bool MayStop() const override { return stopIsAvailable; }
    void ShowTurning(int index, int value) override { movingObjects[index]->SetNumber(value); }
    void OnChosen(int index) override;
    void OnRested(int index) override { targetPositionObject = movingObjects[index]; }

    PIECES(SpinPart, movingObjects);
    PIECE(SpinPart, targetPositionObject);
    PROPERTY(std::string, soundSpiningEnd, "Sounds/SpinStop");
};

} // namespace velmora
