#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/Button.h"
#include "store/currencies/PackAmount.h"
#include "store/purchases/DealData.h"
#include "store/vip_shop/StorePrice.h"

namespace velmora {

/// One pack of diamonds, which is one product of the store.
class DiamondPackage : public Component {
public:
    void Populate(const DealData& deal, Action onBought);
    /// With a built-in amount, for when the server names none.
    void Populate(int amount);

    PROPERTY(std::string, PackId, "");

private:
    void OnCreate() override;
    void Show(int amount, bool isPromoted);
    void OnPackClick();
    /// As the shop shows it: its diamonds.
    std::string ShownName() const;

    PIECE(Button, button);
    PIECE(PackAmount, packAmount);
    PIECE(StorePrice, storePrice);
    std::optional<DealData> dealData;
    Action whenBought;
    int diamonds = 0;
};

} // namespace velmora
