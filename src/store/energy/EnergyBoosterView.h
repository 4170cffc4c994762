/*
 * Draws a refill from a copy of its data, which the purchase then charges and credits by. After a
 * successful refill the copy's amount and price become 0, and the same drawing code shows the card
 * as full.
 */
#pragma once

#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Group.h"
#include "store/boosters/OfferCard.h"
#include "store/energy/EnergyOffers.h"

namespace velmora {

/// The card that refills one energy at once.
class EnergyBoosterView : public OfferCard {
public:
    void Populate(const Energy& data);

private:
    void OnCreate() override;
    void FillEnergy();
    void FillEnergyDone(const Json& answer);
    void ResetView();

    PIECE(Label, txtDescription);
    PIECE(Label, txtPrice);
    PIECE(Node, imgReward);
    PIECE(Button, btnBuy);
    PIECE(Label, txtBuyConfirmBtn);
    PIECE(Group, canvasGroupRefillEnergy);
    PROPERTY(float, alphaWhenFull, 0.5f);
    Energy currentData;
    // Populate reads it too, so a redraw during a request keeps the button off.
    TapGuard isButtonClicked;
};

} // namespace velmora
