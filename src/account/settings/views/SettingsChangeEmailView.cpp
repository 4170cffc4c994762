/*
 * Checks the new address and the password on the device, sends them through Submit and marks the
 * field that the server's refusal names. The fields are reset from PlayerData whenever the page is
 * enabled and after each accepted change.
 */
#include "account/settings/views/SettingsChangeEmailView.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(SettingsChangeEmailView);

void SettingsChangeEmailView::OnCreate() {
    // The base connects the submit button; without this call OnSubmitClick would not run.
    SettingsFormView::OnCreate();
    newEmail->onValueChanged.Connect(invalidEmail, &InvalidActionEffect::ClearPersistingChanges);
    password->onValueChanged.Connect(invalidPassword, &InvalidActionEffect::ClearPersistingChanges);
}

void SettingsChangeEmailView::Refresh() {
    currentEmail->SetText(PlayerData.email);
    newEmail->SetText("");
    password->SetText("");
}

void SettingsChangeEmailView::OnSubmitClick() {
    const std::string address = newEmail->Text();
    // The checks run in order and the first failure ends the attempt, so one field is marked at a
    // time.
    if (address.empty()) return invalidEmail->Play(Translate("Login_Validation_EmptyEmail"));
    // Looks for nothing but the sign itself: "a@" passes here and is left to the server.
    if (!Contains(address, "@")) return invalidEmail->Play(Translate("Login_Validation_InvalidEmail"));
    if (password->Text().empty()) return invalidPassword->Play(Translate("Login_Validation_EmptyPass"));
    Submit("settings/changeEmail", {{"password", password->Text()}, {"newEmail", address}},
           {this, [this, address](const Json& answer) { ChangeEmailDone(answer, address); }});
}

void SettingsChangeEmailView::ChangeEmailDone(const Json& answer, const std::string& address) {
    if (IsAccepted(answer)) {
        // Stored before Refresh, which reads the address to show from PlayerData.
        PlayerData.email = address;
        Refresh();
        return NotifyMessage(answer);
    }
    const std::string field = answer.TryGetString("error_type");
    if (field == "email") invalidEmail->Play(answer.TryGetString("message"));
    if (field == "password") invalidPassword->Play(answer.TryGetString("message"));
}

} // namespace velmora
