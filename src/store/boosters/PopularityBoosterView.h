#pragma once

#include "store/boosters/ActivePeriod.h"
#include "store/boosters/OfferCard.h"
#include "store/boosters/PopularityBooster.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

/// One row of the boosters panel.
class PopularityBoosterView : public OfferCard {
public:
    void SetData(const PopularityBooster& booster);
    void IncrementAmount();
    void DecrementAmountAndUpdateTimer();
    void SetConsumeButtonGray(bool canConsume);

    PopularityBooster data;

    /// Active when it is sold for dollars.
    PIECE(Node, goDollars);
    /// Active while the booster is in effect.
    PIECE(Node, goTimer);
    PIECE(Button, btnBuy);
    PIECE(Button, btnConsume);
    /// Its price, beside the name and the stat, which a finger pointing at it leaves in sight.
    PIECE(PriceView, objPriceContainer);

private:
    void ShowStock();

    PIECE(ActivePeriod, activePeriod);
    PIECE(Label, txtName);
    PIECE(Label, txtBoosterBoostValue);
    PIECE(Label, txtBoostersOwned);
    PIECE(Label, txtBoosterDuration);
    PIECE(Image, imgStat);
};

} // namespace velmora
