#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// How the machine is played: a front page, a page of more detail, and a start button where a game can begin.
class FashionMachineStartGameWindowController : public Component {
public:
    void Open(bool showStartGameButton);
    void OnClickAdditionalInfoButton();
    void OnClickCloseAdditionalInfoButton();
    void Hide();

    PIECE(PopupController, popupController);
    PIECE(Button, startButton);

private:
    void OnCreate() override;
    void ShowFrontPage(bool isFront);

    PIECE(Button, closeButton);
    PIECE(Node, frontPage);
    PIECE(Node, backPage);
    PIECE(Button, btnAdditionalInfo);
    PIECE(Button, btnCloseAdditionalInfo);
};

} // namespace velmora
