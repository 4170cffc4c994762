#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

/// A button that shows what it costs, as in "Kit/Prices/PriceButton".
class PriceButton : public Component {
public:
    void Show(Price value) { price->Show(value); }
    Price Shown() const { return price->Shown(); }
    void SetInteractable(bool value) { button->SetInteractable(value); }

    /// At every tap, whatever the player has.
    Signal<> onClick;
    /// After a tap that has passed `PayOrTopUp`, which is skipped while nobody listens here.
    Signal<> onPay;
    /// The currencies that `onPay` waits for her to have.
    Tests tests = Tests::EveryCurrency;

    PIECE(Button, button);

private:
    void OnCreate() override;
    void OnTap();

    PIECE(PriceView, price);
};

} // namespace velmora
