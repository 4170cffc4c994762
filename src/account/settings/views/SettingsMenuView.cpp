/*
 * Keeps the music and sound switches in step with SoundManager and routes the logout button
 * according to whether the tutorial is running.
 */
#include "account/settings/views/SettingsMenuView.h"

#include "core/ports/TutorialPort.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(SettingsMenuView);

void SettingsMenuView::OnCreate() {
    // Both switches take their state silently and before their handlers are connected, so opening
    // the page does not turn music or sound on or off.
    musicSwitch->SetIsOnWithoutNotify(SoundManager::instance->IsMusicEnabled());
    soundSwitch->SetIsOnWithoutNotify(SoundManager::instance->AreSoundsEnabled());
    musicSwitch->onValueChanged.Connect(this, &SettingsMenuView::OnClickMusic);
    soundSwitch->onValueChanged.Connect(this, &SettingsMenuView::OnClickSound);
    btnLogout->onClick.Connect(this, &SettingsMenuView::OnClickLogout);
}

void SettingsMenuView::OnClickMusic(bool isOn) {
    isOn ? SoundManager::instance->TurnMusicOn() : SoundManager::instance->TurnMusicOff();
}

void SettingsMenuView::OnClickSound(bool isOn) {
    isOn ? SoundManager::instance->TurnSoundOn() : SoundManager::instance->TurnSoundOff();
}

void SettingsMenuView::OnClickLogout() {
    // During the tutorial the button opens account creation instead of logging out.
    Ports::tutorial->IsActive() ? Ports::tutorialHooks.onCreateAccountOpened() : GUIManager::instance->OnLogoutClick();
}

} // namespace velmora
