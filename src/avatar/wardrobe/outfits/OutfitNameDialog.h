#pragma once

#include "engine/ui/InputField.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Asks for the name of an outfit, and passes on only one that is valid.
class OutfitNameDialog : public Component {
public:
    /// It stays up until `Hide`, so that a name that the server refuses can be mended.
    void Show(const std::string& name, Callback<std::string> onName);
    void Hide() { popupController->Hide(); }

private:
    void OnCreate() override;
    void Submit();

    PIECE(PopupController, popupController);
    PIECE(InputField, inputOutfitName);
    PIECE(Button, btnConfirmName);
    Callback<std::string> onSubmit;
};

} // namespace velmora
