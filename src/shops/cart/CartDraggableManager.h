#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

enum class CartStates { Hidden, Closed, Open };

/// Slides the cart's button in and out, and its panel open and shut.
class CartDraggableManager : public Component {
public:
    /// Brings the button in. One that is there already gives a little jump.
    void ShowCart();
    void OpenCart();
    void CloseCart();
    /// Closes the panel, and takes the button away.
    void HideCart();

    Signal<> onOpenCart;
    Signal<> onCloseCart;

    CartStates currentCartState = CartStates::Hidden;

private:
    void OnCreate() override;

    PIECE(Button, btnToggleCart);
    PIECE(Button, btnCloseCart);
    PIECE(BetweenBase, betweenPositionCartButton);
    PIECE(BetweenBase, cartButtonJump);
    PIECE(BetweenBase, cartAnimator);
};

} // namespace velmora
