#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

namespace velmora {

/// Counts down to the next point of each energy, and then fetches it.
class EnergyTimers : public Component {
private:
    /// Gives the server time to count the point.
    static constexpr double updateResourcesDelay = 1;

    void OnFrame() override;
    void CountDown(Label& label, float& deadline, bool isRefilling);

    PIECE(Label, txtArenaEnergyTimer);
    PIECE(Label, txtBeautyPageantEnergyTimer);
    RoutineHandle refresh;
};

} // namespace velmora
