/*
 * Shows a dialog whose OK hides it and then runs the action given to `Show`. Each `Show` resets
 * the click guard, so the dialog can be used again.
 */
#include "tutorial/prompts/TutorialRecapPopup.h"

namespace velmora {

REGISTER_COMPONENT(TutorialRecapPopup);

void TutorialRecapPopup::OnCreate() {
    btnOk->onClick.Connect(this, &TutorialRecapPopup::OnOkClick);
}

void TutorialRecapPopup::Show(Action onOkAction) {
    isButtonClicked = false;
    onOkClickAction = std::move(onOkAction);
    popupController->Show();
}

void TutorialRecapPopup::OnOkClick() {
    if (std::exchange(isButtonClicked, true)) return;
    popupController->Hide();
    onOkClickAction();
}

} // namespace velmora
