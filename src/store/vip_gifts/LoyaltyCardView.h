#pragma once

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// One loyalty card, which is dim until enough diamonds have been bought for it.
class LoyaltyCardView : public Component {
public:
    void SetCardInfo(const Json& card);
    void SetClaimable(bool isClaimed);
    std::string DiscountText() const { return std::to_string(discount) + "%"; }
    /// Its translated name, with its discount.
    std::string Name() const;

    int id = 0;
    int diamonds = 0;

    PIECE(Button, button);
    PIECE(Node, tooltipTarget);

private:
    PIECE(Label, txtCurrencyAmount);
    PIECE(Label, txtCardDiscount);
    PIECE(Graphic, imgCard);
    PIECE(Node, goCardGlowCheckmark);
    PROPERTY(std::string, nameTag, "");
    PROPERTY(Color, colorNormal, {});
    PROPERTY(Color, colorUnclaimable, {});
    PROPERTY(Color, colorDiscountPercentClaimed, {});
    PROPERTY(Color, colorDiscountPercentNormal, {});
    int discount = 0;
};

} // namespace velmora
