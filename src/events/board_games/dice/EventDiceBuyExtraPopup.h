#pragma once

#include "base/Json.h"
#include "core/state/records/Price.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceBubbles.h"

namespace velmora {

/// Packages of throws for when the free ones are spent: two bubbles, one chosen, and a buy button.
class EventDiceBuyExtraPopup : public Component {
public:
    /// What a package costs: the first of its dollars (from 1), emeralds and diamonds, or nothing when all are 0.
    static Price PackagePrice(const Json& package);

    /// From the prices answer, a list of packages; anything else changes nothing.
    void PopulateData(const Json& prices);
    void Show();
    void Hide();
    /// The package to buy, once she has chosen one and the popup has come in.
    Ref<BuyExtraBubbleView> ChosenBubble() const;

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void OnSelect();

    PIECE(PriceBubbles, packs);
    PIECE(Button, btnBuy);
};

} // namespace velmora
