#pragma once

#include "store/energy/EnergyBoosterView.h"
#include "store/energy/MaxEnergyBoosterView.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// The panel that sells refills and larger maximums of the arena's and the pageant's energy.
class EnergyBoostersController : public PanelController {
public:
    void Open() override;

private:
    void OnCreate() override;
    void GetEnergyData();
    void GetEnergyDataDone(const Json& answer);

    PIECE(EnergyBoosterView, refillArenaEnergy);
    PIECE(EnergyBoosterView, refillPageantEnergy);
    PIECE(MaxEnergyBoosterView, maxArenaEnergy);
    PIECE(MaxEnergyBoosterView, maxPageantEnergy);
    PIECE(Node, goEnergyBoostersContainer);
    PIECE(Node, goLoadingCircle);
    PIECE(Button, btnBackground);
    OfferSelection selection;
};

} // namespace velmora
