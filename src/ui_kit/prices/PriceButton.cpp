/*
 * Fires onClick at a tap, and only then reads the shown price and sends it through PayOrTopUp for
 * onPay.
 */
#include "ui_kit/prices/PriceButton.h"

#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(PriceButton);

void PriceButton::OnCreate() {
    button->onClick.ConnectBuiltIn(this, &PriceButton::OnTap);
}

void PriceButton::OnTap() {
    onClick();
    if (onPay.HasListeners()) PayOrTopUp(Shown(), tests, {this, [this] { onPay(); }});
}

} // namespace velmora
