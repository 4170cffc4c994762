#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

/// Asks for the new name of something of hers: "Prefabs/Popups/RenamePopup".
class RenamePopupController : public Component {
public:
    /// With the present name selected, so that typing replaces it.
    void Show(const std::string& name);
    /// For a name that costs something; the field starts empty.
    void Show(Price price);
    void Hide();

    /// Never with an empty name, nor with the present one.
    Signal<std::string> onRename;

private:
    void OnCreate() override;
    void OnSaveClick();
    Routine SelectName();

    PIECE(PopupController, popupController);
    PIECE(InputField, inputField);
    PIECE(Button, btnSave);
    OPTIONAL_PIECE(PriceView, buyPrice);
    std::string presentName;
};

} // namespace velmora
