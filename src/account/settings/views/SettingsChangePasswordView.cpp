/*
 * Requires all three fields, sends them and logs the player out once the server accepts. A refusal
 * is matched by its exact text to the field it concerns; any other text marks all three, and
 * isUnknownError then lets an edit of one field clear every mark.
 */
#include "account/settings/views/SettingsChangePasswordView.h"

#include "account/forms/RequiredFields.h"
#include "core/net/Answers.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(SettingsChangePasswordView);

void SettingsChangePasswordView::OnCreate() {
    SettingsFormView::OnCreate();
    ClearOnEdit(*oldPasswordInput, invalidOldPassword);
    ClearOnEdit(*newPasswordInput, invalidNewPassword);
    ClearOnEdit(*newPasswordConfirmInput, invalidConfirmPassword);
}

void SettingsChangePasswordView::ClearOnEdit(InputField& input, const Ref<InvalidActionEffect>& error) {
    // The flag is read at each edit, not when the handler is connected, so a later refusal changes
    // what the same handler clears.
    input.onValueChanged.Connect(
        this, [this, error] { isUnknownError ? ClearAllErrors() : error->ClearPersistingChanges(); });
}

void SettingsChangePasswordView::ClearAllErrors() {
    for (const auto& error : {invalidOldPassword, invalidNewPassword, invalidConfirmPassword}) {
        error->ClearPersistingChanges();
    }
}

void SettingsChangePasswordView::OnSubmitClick() {
    const bool isFilled = RequireFilled({{oldPasswordInput, invalidOldPassword},
                                         {newPasswordInput, invalidNewPassword},
                                         {newPasswordConfirmInput, invalidConfirmPassword}});
    if (!isFilled) return;
    // The stored password is void once the server accepts, whether or not this page is still there.
    const auto onAnswer = [view = Ref(this)](const Json& answer) {
        if (IsAccepted(answer)) {
            NotifyMessage(answer);
            GUIManager::instance->OnLogoutClick();
        } else if (view && answer.Has("message")) {
            // Unlike the logout, an error needs the page's own fields, so it is dropped once the
            // page has gone.
            view->ShowError(answer.TryGetString("message"));
        }
    };
    Submit("settings/setPassword",
           {{"oldPassword", oldPasswordInput->Text()},
            {"newPassword", newPasswordInput->Text()},
            {"newPasswordConfirm", newPasswordConfirmInput->Text()}},
           {GUIManager::instance, onAnswer});
}

// The server names the field at fault by nothing but these words.
void SettingsChangePasswordView::ShowError(const std::string& message) {
    // The whole text is compared, so a reworded or translated message would fall through to the
    // unknown case below.
    if (message == "The new password must be larger than 6 symbols!") return invalidNewPassword->Play(message);
    if (message == "The passwords did not match!") return invalidConfirmPassword->Play(message);
    // Serves both "Wrong password!" and unknown messages; only the latter go on to mark the other
    // fields.
    invalidOldPassword->Play(message);
    if (message == "Wrong password!") return;
    // Played without text, so that the message appears once, at the first field.
    invalidNewPassword->Play();
    invalidConfirmPassword->Play();
    isUnknownError = true;
}

} // namespace velmora
