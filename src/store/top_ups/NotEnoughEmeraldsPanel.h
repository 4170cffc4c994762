#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Offers to pay for missing emeralds with diamonds.
class NotEnoughEmeraldsPanel : public Component, public Receiver<NotEnoughEmeraldsRequest> {
public:
    void Receive(const NotEnoughEmeraldsRequest& request) override;

    /// The caller reads it in its pay callback.
    PIECE(Toggle, toggleDontShowAgain);

private:
    void OnCreate() override;
    void OnPressPay();
    void OnPressNo();

    PIECE(PopupController, popupController);
    PIECE(Node, goOwnEmeralds);
    PIECE(Label, txtEmeralds);
    PIECE(Label, txtDiamonds);
    PIECE(Button, btnPay);
    PIECE(Button, btnNo);
    PIECE(Button, btnClose);
    NotEnoughEmeraldsRequest offer;
};

} // namespace velmora
