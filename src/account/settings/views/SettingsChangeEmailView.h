/*
 * A form that pairs each of its two inputs with an effect of its own, so that an error appears at
 * the field it concerns.
 */
#pragma once

#include "account/settings/views/SettingsFormView.h"
#include "engine/ui/InputField.h"
#include "ui_kit/effects/InvalidActionEffect.h"

namespace velmora {

/// Changes the account's e-mail address.
class SettingsChangeEmailView : public SettingsFormView {
private:
    void OnCreate() override;
    // Empties both inputs, so an address or password typed but not sent is gone when the page
    // returns.
    void OnEnable() override { Refresh(); }
    void OnSubmitClick() override;

    void Refresh();
    void ChangeEmailDone(const Json& answer, const std::string& address);

    PIECE(Label, currentEmail);
    PIECE(InputField, newEmail);
    PIECE(InputField, password);
    PIECE(InvalidActionEffect, invalidEmail);
    PIECE(InvalidActionEffect, invalidPassword);
};

} // namespace velmora
