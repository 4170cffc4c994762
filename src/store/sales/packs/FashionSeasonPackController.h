#pragma once

#include "engine/ui/controls/Button.h"
#include "store/vip_shop/StorePrice.h"

namespace velmora {

/// The section that sells the fashion season's premium pass.
class FashionSeasonPackController : public Component {
public:
    void Populate(Action onBought);

private:
    void OnCreate() override;
    void OnBuyClick();

    PIECE(Button, btnBuy);
    PIECE(StorePrice, storePrice);
    Action whenBought;
};

} // namespace velmora
