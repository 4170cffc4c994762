#pragma once

#include "shell/panels/Receiver.h"
#include "store/top_ups/VideoTopUpPanel.h"

namespace velmora {

/// Offers a player who is short of dollars or diamonds a video that pays some, or the way to the VIP shop.
class NotEnoughCurrencyPanel : public VideoTopUpPanel, public Receiver<NotEnoughRequest> {
public:
    void Receive(const NotEnoughRequest& request) override;
    /// Opens the panel only to hand over the reward of a video that was watched elsewhere.
    void ClaimReward();

private:
    void OnCreate() override;
    void OnGoToVipClick();

    PIECE(Button, btnGoToVip);
    /// Where the VIP shop sells the currency.
    PROPERTY(DealCategoryType, dealCategory, DealCategoryType::Default);
};

} // namespace velmora
