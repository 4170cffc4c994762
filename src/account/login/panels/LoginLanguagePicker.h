#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

class Login;
class LoginPanels;
class SettingsLanguageSelectView;

/// The flag of the login tab and the list of languages that it opens.
class LoginLanguagePicker : public Component {
public:
    /// What the loading screen says while a language downloads.
    static std::string LoadingInfo(const std::string& lang) { return "Getting " + lang + " translations"; }

    void SetLanguageFlagOnLoginScreen();

private:
    void OnCreate() override;
    void OpenChangeLanguage();
    void OnClickLanguage(const std::string& lang);
    void OnChangeLanguageClick(const std::string& lang);
    void OnChangeLanguageDone();

    PIECE(Login, login);
    PIECE(LoginPanels, loginPanels);
    PIECE(Node, languagePanel);
    PIECE(Button, btnLanguage);
    PIECE(Image, imgLangFlag);
    std::vector<Ref<SettingsLanguageSelectView>> allLanguageViews;
};

} // namespace velmora
