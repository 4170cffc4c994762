/*
 * Shows a message that either of two buttons ends through `Answer`, so whichever is tapped first
 * counts. `Show` stores the callback and whether closing should skip it; if so, the close button
 * runs an empty action in its place.
 */
#include "ui_kit/dialogs/ErrorPopupController.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(ErrorPopupController);

void ErrorPopupController::OnCreate() {
    btnOk->onClick.Connect(this, &ErrorPopupController::OnClickOk);
    btnClose->onClick.Connect(this, &ErrorPopupController::OnClose);
}

void ErrorPopupController::Show(const std::string& question, Action callback, const std::string& buttonText,
                                bool ignoreActionOnClose) {
    okCallback = std::move(callback);
    shouldIgnoreActionOnClose = ignoreActionOnClose;
    // An error can come before any language has: the template's own word stands then.
    if (!buttonText.empty()) {
        Translation::SetText(agreeText, buttonText);
    } else if (Translation::Has("global_ok")) {
        Translation::SetTextByTag(agreeText, "global_ok");
    }
    Ask(question);
}

} // namespace velmora
