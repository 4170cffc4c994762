#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Won or lost. A lost challenge opens the hero's dialog again as this one goes.
class EventHeroesHeroChallengeResultPopup : public Component {
public:
    void Show(const std::string& message, Action onHideAction = {});

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void OnHide();

    PIECE(Label, txtDescription);
    PIECE(Button, btnOk);
    Action onHideAction;
};

} // namespace velmora
