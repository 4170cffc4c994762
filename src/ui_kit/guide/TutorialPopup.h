#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// A dialog in which the guide says something, with one button: "Prefabs/Tutorial/TutorialPopup".
class TutorialPopup : public Component {
public:
    void Populate(const std::string& guideText, const std::string& btnText, Action onClickEvent = {});
    void OnClick();
    void DestroyMe();

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;

    PIECE(Label, txtInfo);
    PIECE(Label, txtButton);
    PIECE(Button, btnOk);
    Action onClick;
};

} // namespace velmora
