#pragma once

#include <optional>

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// Switches the button on its node on and off, with a picture and a text colour for each state where it has them.
/// A button of the theme has a disabled look of its own, and needs neither.
class DisabledButtonAction : public Component {
public:
    virtual void SwitchEnable(bool enabled);

    bool isEnabled = true;

protected:
    /// Swaps the node's picture for `disabled`, and back. `enabled` keeps the picture that it first had.
    void SwitchSprite(const Node& target, std::optional<SpritePtr>& enabled, const SpritePtr& disabled) const;

private:
    OPTIONAL_PIECE(Label, text);
    PROPERTY(Color, enabledTextColor, Color::FromBytes(146, 66, 23));
    PROPERTY(Color, disabledTextColor, Color::FromBytes(100, 100, 100));
    PROPERTY(SpritePtr, disableBackSprite, {});
    std::optional<SpritePtr> enabledBackSprite;
};

/// Also switches the picture behind the price, which is the button's first child.
class DisabledPriceButtonAction : public DisabledButtonAction {
public:
    void SwitchEnable(bool enabled) override;

private:
    PROPERTY(SpritePtr, disablePriceSprite, {});
    std::optional<SpritePtr> enabledPriceSprite;
};

/// A price button with an icon of its own for each currency.
class CurrencyButtonAction : public DisabledPriceButtonAction {
public:
    void SwitchIcons(bool wantDollars, bool wantDiamonds, bool wantSaphires);

    OPTIONAL_PIECE(Label, actionLabel);
    OPTIONAL_PIECE(Label, priceLabel);

private:
    /// Dollars, diamonds, emeralds.
    PIECES(Node, currencyIcons);
};

} // namespace velmora
