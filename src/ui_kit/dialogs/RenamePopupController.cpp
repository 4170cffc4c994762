/*
 * Asks for a name and raises `onRename` from the save button or from submitting the field. Neither
 * hides the popup, so a listener that accepts the name has to call `Hide`.
 */
#include "ui_kit/dialogs/RenamePopupController.h"

namespace velmora {

REGISTER_COMPONENT(RenamePopupController);

void RenamePopupController::OnCreate() {
    btnSave->onClick.Connect(this, &RenamePopupController::OnSaveClick);
    inputField->onSubmit.Connect(this, &RenamePopupController::OnSaveClick);
}

void RenamePopupController::Show(const std::string& name) {
    // Kept so that `OnSaveClick` can tell an unchanged name.
    presentName = name;
    popupController->Show();
    inputField->SetText(name);
    StartRoutine(SelectName());
}

void RenamePopupController::Show(Price price) {
    Show(std::string());
    buyPrice->Show(price);
}

void RenamePopupController::Hide() {
    inputField->Unfocus();
    popupController->Hide();
}

Routine RenamePopupController::SelectName() {
    // Focus and selection come a frame after the popup is shown and the text set.
    co_await NextFrame();
    inputField->Focus();
    inputField->SelectAll();
}

void RenamePopupController::OnSaveClick() {
    const std::string name = inputField->Text();
    if (!name.empty() && name != presentName) onRename(name);
}

} // namespace velmora
