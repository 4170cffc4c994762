#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "store/purchases/DealData.h"
#include "store/vip_shop/StorePrice.h"
#include "ui_kit/timers/ExpiryTimer.h"

namespace velmora {

/// Base of the views that sell one deal for real money: its price, its countdown and its buy button.
class DealView : public Component {
public:
    /// `onDealGone` runs when the deal has been bought, or its time is up.
    virtual void Populate(const DealData& deal, Action onDealGone);
    /// Counts from this in place of the deal's own time, which is as old as the answer that brought it.
    void SetSecondsLeft(int secondsLeft) { dealTimer->Start(std::optional(secondsLeft), whenGone); }

protected:
    void OnCreate() override;
    /// What follows a purchase even when the view is gone by then.
    virtual Action Announcement() const { return {}; }

    DealData dealData;
    OPTIONAL_PIECE(Label, txtTitle);

private:
    void OnBuyClick();
    /// What the view calls the deal, and else the deal's own title.
    std::string ShownName() const;

    PIECE(Button, btnBuy);
    PIECE(StorePrice, storePrice);
    OPTIONAL_PIECE(ExpiryTimer, dealTimer);
    Action whenGone;
};

} // namespace velmora
