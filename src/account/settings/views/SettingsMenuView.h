#pragma once

#include "account/settings/SettingsView.h"
#include "engine/ui/controls/Toggle.h"

namespace velmora {

/// The first page of the settings, with the switches for music and sound and the way out of the account.
class SettingsMenuView : public SettingsView {
public:
    PIECE(Toggle, musicSwitch);

private:
    void OnCreate() override;
    void OnClickMusic(bool isOn);
    void OnClickSound(bool isOn);
    void OnClickLogout();

    PIECE(Toggle, soundSwitch);
    PIECE(Button, btnLogout);
};

} // namespace velmora
