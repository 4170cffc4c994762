#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// A position of the teleport zone's grid. It spins while its opening is under way.
class EventTeleportClickItemView : public Component {
public:
    /// Draws the position `number` by what it holds and whether it is opened or revealed.
    void Populate(int number, int value, const std::vector<int>& openedPositions,
                  const std::vector<int>& revealedPositions);
    /// Its picture is the scene's `ClickItemsStates[state]`; only the states 0 and 1 can be tapped. A spin ends
    /// after its turn.
    void SetState(int state);
    void OnClick();
    void StartSpinning();
    /// Ends the spin at once.
    void StopSpinning();

    int gridId = 0;
    int state = 0;
    bool stopSpining = true;

private:
    void OnCreate() override;
    Routine Spin();

    PIECE(Button, button);
    PIECE(Image, image);
    RoutineHandle spinRoutine;
};

} // namespace velmora
