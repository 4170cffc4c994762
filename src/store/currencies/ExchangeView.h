#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "store/currencies/ExchangeHold.h"

namespace velmora {

/// Lets the player choose a number of diamonds, and shows what she gets for them.
class ExchangeView : public Component {
public:
    void SetExchangeRate(int value);
    /// Off while an exchange is under way.
    void SetExchangeButtonState(bool isInteractable);
    /// The input's number; 1 while it holds none.
    int Diamonds() const;

    PIECE(Button, btnExchange);
    PIECE(Node, transformParticles);

private:
    void OnCreate() override;
    void WireSignButton(Button& button, ExchangeHold::Direction direction);
    void DiamondsChanged(int value);
    void ShowAmount();
    Routine InputSignButtonHold(ExchangeHold::Direction direction);

    PIECE(InputField, inputDiamondAmount);
    PIECE(Button, btnPlus);
    PIECE(Button, btnMinus);
    PIECE(Label, exchangeAmount);
    PIECE(Label, txtExchange);
    PIECE(Node, loadingExchangeRate);
    PIECE(Node, loadingExchangeRequest);
    int exchangeRate = 0;
};

} // namespace velmora
