#pragma once

#include "core/net/TapGuard.h"
#include "store/boosters/ActivePeriod.h"
#include "store/boosters/OfferCard.h"
#include "store/energy/EnergyOffers.h"

namespace velmora {

/// The card that raises one energy's maximum for some days.
class MaxEnergyBoosterView : public OfferCard {
public:
    void Populate(const EnergyMax& data);

    /// A pack was bought, and the player's resources have been refreshed.
    Signal<> onBought;

private:
    void OnCreate() override;
    void BuyMaxEnergy();
    void BuyMaxEnergyDone(const Json& answer);

    PIECE(ActivePeriod, activePeriod);
    PIECE(Label, txtDescription);
    PIECE(Label, txtPrice);
    PIECE(Label, txtAmount);
    PIECE(Label, txtIncreaseDuration);
    PIECE(Button, btnBuy);
    EnergyMax currentData;
    TapGuard isButtonClicked;
};

} // namespace velmora
