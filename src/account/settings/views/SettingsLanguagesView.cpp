#include "account/settings/views/SettingsLanguagesView.h"

#include "account/settings/SettingsLanguageSelectView.h"
#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

void StoreLanguage(const std::string& lang) {
    PlayerData.lang = lang;
    Platform::Current().preferences.SetString("lang", lang);
    Platform::Current().preferences.Save();
}

/// Texts that code has set do not follow the language, so whatever shows is made anew.
void OnTextsLoaded() {
    GUIManager& shell = *GUIManager::instance;
    if (!Ports::tutorial->IsActive()) return shell.TransitionToNextScene(shell.currentScene);
    Ports::tutorial->Destroy();
    shell.TransitionToNextScene("Login");
}

} // namespace

REGISTER_COMPONENT(SettingsLanguagesView);

void SettingsLanguagesView::OnCreate() {
    for (SettingsLanguageSelectView* view : node->GetAllInChildren<SettingsLanguageSelectView>()) {
        view->onClick.Connect(this, &SettingsLanguagesView::OnClickLanguage);
        view->onChangeClick.Connect(this, &SettingsLanguagesView::OnClickChangeLanguage);
    }
}

void SettingsLanguagesView::Open() {
    SettingsView::Open();
    // A sign-in answer need not name a language.
    if (PlayerData.lang.empty()) PlayerData.lang = Translation::currentLoadedLanguage;
    OnClickLanguage(PlayerData.lang);
}

void SettingsLanguagesView::OnClickLanguage(const std::string& lang) {
    for (SettingsLanguageSelectView* view : node->GetAllInChildren<SettingsLanguageSelectView>()) {
        view->languageCode == lang ? view->Select() : view->Deselect();
    }
}

void SettingsLanguagesView::OnClickChangeLanguage(const std::string& lang) {
    if (isChanging || lang == PlayerData.lang) return;
    const auto onAnswer = [view = Ref(this), lang, previous = PlayerData.lang](const Json& answer) {
        if (ShowRefusal(answer)) {
            // Kept, a refused language would show as the one in use, with no button to ask for it again, and the
            // next start would load it all the same.
            StoreLanguage(previous);
        } else {
            Translation::LoadRequest(lang, {GUIManager::instance, &OnTextsLoaded});
        }
        if (view) view->onAnswered();
    };
    StoreLanguage(lang);
    Log::Info("Set lang {}", lang);
    WebCom::instance->Request(GUIManager::instance, "settings/setLanguage", {{"language", lang}}, onAnswer,
                              {.holding = isChanging, .busy = true});
}

} // namespace velmora
