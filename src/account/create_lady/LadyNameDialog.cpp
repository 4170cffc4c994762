/*
 * Checks a name while it is typed, sends it with the chosen look, and reports the save or shows
 * why it was refused. `Show` stores the look that `OnNameSubmitClicked` later sends. The request
 * holds `isSaving`, which keeps both ways of submitting, the button and the input field, from
 * sending twice. The owner follows along through the three signals.
 */
#include "account/create_lady/LadyNameDialog.h"

#include "account/create_lady/NewLady.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"
#include "shell/GUIManager.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {
namespace {

std::string NameRule() {
    return Translate("createlady_ladyname_validation", NewLady::MinLadyNameLength, NewLady::MaxLadyNameLength);
}

} // namespace

REGISTER_COMPONENT(LadyNameDialog);

void LadyNameDialog::OnCreate() {
    nameInput->onValueChanged.Connect(this, &LadyNameDialog::OnLadyNameChanged);
    nameInput->onSubmit.Connect(this, [this](const std::string&) { OnNameSubmitClicked(); });
    btnSetName->onClick.Connect(this, &LadyNameDialog::OnNameSubmitClicked);
    popupController->onHide.Connect(this, [this] { onClosed(); });
}

void LadyNameDialog::Show(const AppearanceMap& chosenLook) {
    look = chosenLook;
    popupController->Show();
    nameInput->Focus();
}

void LadyNameDialog::Dismiss() {
    SetActive(false);
    // Raised by hand, as this way out doesn't go through the popup's own hiding.
    onClosed();
}

void LadyNameDialog::SetLoading(bool isLoading) {
    goNamePopupMainLoadingCircle->SetActive(isLoading);
    form->SetActive(!isLoading);
    btnClose->SetActive(!isLoading);
    // Focus comes last, when the form that was hidden during loading is active again.
    if (!isLoading) nameInput->Focus();
}

void LadyNameDialog::OnLadyNameChanged(const std::string& name) {
    const bool isValid = NewLady::IsValidName(name);
    imgLadyNameCheck->SetActive(isValid);
    imgLadyNameCross->SetActive(!isValid);
    // The text may still change during a save, and a valid name must not enable the button that
    // `ShowSaving` has disabled.
    btnSetName->SetInteractable(isValid && !isSaving);
    if (isValid) {
        invalidLadyName->ClearPersistingChanges();
    } else {
        invalidLadyName->Play(NameRule());
    }
}

void LadyNameDialog::OnNameSubmitClicked() {
    if (isSaving) return;
    onSubmit();
    // The input field's own submit gets here without the button, so the name has to be checked
    // again: "Al" counts 2, below the minimum of 3, and ends in the popup.
    if (!NewLady::IsValidName(nameInput->Text())) {
        GUIManager::instance->ShowErrorPopup(NameRule());
        return;
    }
    ShowSaving(true);
    // `onEnd` takes the spinner down and frees the button, so the answer's handler deals only with
    // the outcome.
    WebCom::instance->Request(this, "player/nolady/save", NewLady::SaveFields(nameInput->Text(), look),
                              &LadyNameDialog::OnSaveCurrentAppearanceRequestDone,
                              {.holding = isSaving, .onEnd = {this, [this] { ShowSaving(false); }}});
}

void LadyNameDialog::ShowSaving(bool isShown) {
    loadingCircle->SetActive(isShown);
    btnSetName->SetInteractable(!isShown);
}

void LadyNameDialog::OnSaveCurrentAppearanceRequestDone(const Json& answer) {
    // Any "status" "0" is a refusal, with a reason or without: taken for a save, it would sign her in again only to
    // come back here with her name lost.
    if (!IsRefusal(answer)) {
        onSaved();
        return;
    }
    // "error" comes first, "message" stands in when it is missing, and the general text is shown
    // when the result is empty.
    const std::string reason = answer.TryGetString("error", answer.TryGetString("message"));
    GUIManager::instance->ShowErrorPopup(reason.empty() ? Translate("createlady_save_error") : reason);
}

} // namespace velmora
