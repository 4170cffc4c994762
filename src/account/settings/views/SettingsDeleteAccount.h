#pragma once

#include "account/settings/views/SettingsFormView.h"

namespace velmora {

/// Deletes the account, after asking twice.
class SettingsDeleteAccount : public SettingsFormView {
private:
    void OnSubmitClick() override;
    void AskAgain();
    void Delete();
};

} // namespace velmora
