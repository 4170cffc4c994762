/*
 * Moves the cart between hidden, closed and open, playing the button's and the panel's animations
 * to match. Each step tests currentCartState first, so a repeated call does not replay a slide.
 */
#include "shops/cart/CartDraggableManager.h"

namespace velmora {

REGISTER_COMPONENT(CartDraggableManager);

void CartDraggableManager::OnCreate() {
    btnToggleCart->onClick.Connect(this, &CartDraggableManager::OpenCart);
    btnCloseCart->onClick.Connect(this, &CartDraggableManager::CloseCart);
}

void CartDraggableManager::ShowCart() {
    if (currentCartState == CartStates::Closed) cartButtonJump->Replay();
    if (currentCartState != CartStates::Hidden) return;
    currentCartState = CartStates::Closed;
    betweenPositionCartButton->PlayForward();
}

void CartDraggableManager::OpenCart() {
    if (currentCartState != CartStates::Closed) return;
    // Set before the signal goes out, so listeners already see the new state.
    currentCartState = CartStates::Open;
    cartAnimator->PlayForward();
    betweenPositionCartButton->PlayReverse();
    onOpenCart();
}

void CartDraggableManager::CloseCart() {
    if (currentCartState != CartStates::Open) return;
    currentCartState = CartStates::Closed;
    cartAnimator->PlayReverse();
    betweenPositionCartButton->PlayForward();
    onCloseCart();
}

void CartDraggableManager::HideCart() {
    // Does nothing unless the cart is open; then it also signals the closing and sends the button
    // in, which the reverse below overrides.
    CloseCart();
    currentCartState = CartStates::Hidden;
    betweenPositionCartButton->PlayReverse();
}

} // namespace velmora
