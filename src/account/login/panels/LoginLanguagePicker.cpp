#include "account/login/panels/LoginLanguagePicker.h"

#include "account/login/Login.h"
#include "account/login/panels/LoginPanels.h"
#include "account/settings/SettingsLanguageSelectView.h"
#include "core/pictures/IconsManager.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(LoginLanguagePicker);

void LoginLanguagePicker::OnCreate() {
    btnLanguage->onClick.Connect(this, &LoginLanguagePicker::OpenChangeLanguage);
    for (SettingsLanguageSelectView* view : languagePanel->GetAllInChildren<SettingsLanguageSelectView>(Search::All)) {
        view->onClick.Connect(this, &LoginLanguagePicker::OnClickLanguage);
        view->onChangeClick.Connect(this, &LoginLanguagePicker::OnChangeLanguageClick);
        allLanguageViews.emplace_back(view);
    }
}

void LoginLanguagePicker::SetLanguageFlagOnLoginScreen() {
    PlayerData.lang = Platform::Current().preferences.GetString("lang", PlayerData.lang);
    if (SpritePtr flag = IconsManager::GetFlag(PlayerData.lang)) imgLangFlag->SetSprite(std::move(flag));
}

void LoginLanguagePicker::OpenChangeLanguage() {
    loginPanels->Show(languagePanel);
    OnClickLanguage(PlayerData.lang);
}

void LoginLanguagePicker::OnClickLanguage(const std::string& lang) {
    for (const auto& view : allLanguageViews) view->languageCode == lang ? view->Select() : view->Deselect();
}

void LoginLanguagePicker::OnChangeLanguageClick(const std::string& lang) {
    PlayerData.lang = lang;
    Preferences& preferences = Platform::Current().preferences;
    preferences.SetString("lang", lang);
    preferences.Save();
    login->ShowLoading(LoadingInfo(lang));
    Translation::LoadRequest(lang, {this, &LoginLanguagePicker::OnChangeLanguageDone});
}

void LoginLanguagePicker::OnChangeLanguageDone() {
    GUIManager::instance->TransitionToNextScene("Login");
}

} // namespace velmora
