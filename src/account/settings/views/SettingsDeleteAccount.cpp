#include "account/settings/views/SettingsDeleteAccount.h"

#include "core/net/Answers.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

/// The server has no route for a deletion: it knows one by a new password between these marks.
constexpr char kDeletedPassword[] = "deleted_{}_deleted";

// She is logged out only once the server has taken the new password: leaving at once would tell her that the account
// was gone even when the server had refused.
void OnDeleteDone(const Json& answer) {
    if (IsAccepted(answer)) return GUIManager::instance->Logout();
    const std::string message = answer.TryGetString("message");
    GUIManager::instance->ShowErrorPopup(message.empty() ? Translate("settings_account_delete_failed") : message);
}

} // namespace

REGISTER_COMPONENT(SettingsDeleteAccount);

void SettingsDeleteAccount::OnSubmitClick() {
    GUIManager::instance->OpenConfirmationPopup(Translate("settings_account_delete_confirm_first"),
                                                {this, &SettingsDeleteAccount::AskAgain});
}

void SettingsDeleteAccount::AskAgain() {
    GUIManager::instance->OpenConfirmationPopup(Translate("settings_account_delete_confirm_second"),
                                                {this, &SettingsDeleteAccount::Delete});
}

void SettingsDeleteAccount::Delete() {
    const std::string password = Platform::Current().credentials.GetString("password");
    const std::string replacement = fmt::format(kDeletedPassword, password);
    Submit("settings/setPassword",
           {{"oldPassword", password}, {"newPassword", replacement}, {"newPasswordConfirm", replacement}},
           {GUIManager::instance, &OnDeleteDone});
}

} // namespace velmora
