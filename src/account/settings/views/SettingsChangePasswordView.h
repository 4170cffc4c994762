#pragma once

#include "account/settings/views/SettingsFormView.h"
#include "engine/ui/InputField.h"
#include "ui_kit/effects/InvalidActionEffect.h"

namespace velmora {

/// Changes the account's password, after which the player signs in anew.
class SettingsChangePasswordView : public SettingsFormView {
private:
    void OnCreate() override;
    void OnSubmitClick() override;

    void ClearOnEdit(InputField& input, const Ref<InvalidActionEffect>& error);
    void ClearAllErrors();
    void ShowError(const std::string& message);

    PIECE(InputField, oldPasswordInput);
    PIECE(InputField, newPasswordInput);
    PIECE(InputField, newPasswordConfirmInput);
    PIECE(InvalidActionEffect, invalidOldPassword);
    PIECE(InvalidActionEffect, invalidNewPassword);
    PIECE(InvalidActionEffect, invalidConfirmPassword);
    /// The server has refused without saying which field is at fault.
    bool isUnknownError = false;
};

} // namespace velmora
