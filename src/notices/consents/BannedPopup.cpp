/*
 * Shows a ban message with a title and button text taken from the popup's own language lists. Show
 * can be repeated while the popup is up; isShown lets it open and close just once, and Hide runs
 * the action given last.
 */
#include "notices/consents/BannedPopup.h"

#include <algorithm>

#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(BannedPopup);

Ref<BannedPopup> BannedPopup::Instance() {
    return SingleView(instance, "Prefabs/Info/BannedPopup", GUIManager::instance->dialogContainer);
}

void BannedPopup::OnCreate() {
    btnClose->onClick.Connect(this, &BannedPopup::Hide);
    btnContactUs->onClick.Connect(this, &BannedPopup::OnPressContactUs);
}

void BannedPopup::Show(const std::string& message, Action onClosed) {
    ShowWords();
    txtMessage->SetText(message);
    // The address comes with a sign-in, and a ban may refuse the first one.
    btnContactUs->SetActive(!PlayerData.feedback_url.empty());
    onHide = std::move(onClosed);
    if (!std::exchange(isShown, true)) popupController->Show();
}

void BannedPopup::Hide() {
    if (!std::exchange(isShown, false)) return;
    // Cleared before onHide runs, so an action that leads to another ban notice gets a new popup,
    // not the one being destroyed.
    instance = nullptr;
    popupController->HideAndDestroy();
    onHide();
}

void BannedPopup::ShowWords() {
    std::string language = Translation::currentLoadedLanguage;
    if (language.empty()) language = Platform::Current().preferences.GetString("lang");
    const auto found = std::ranges::find(languages, language);
    // The lists run parallel to languages, and an unlisted language takes index 0.
    const size_t index = found == languages.end() ? 0 : static_cast<size_t>(found - languages.begin());
    const auto wordOf = [index](const std::vector<std::string>& texts) {
        // A list too short for the index gives its first text: index 2 with two titles shows
        // titles[0].
        return index < texts.size() ? texts[index] : texts.empty() ? "" : texts.front();
    };
    txtTitle->SetText(wordOf(titles));
    txtContactUs->SetText(wordOf(contactUsTexts));
}

void BannedPopup::OnPressContactUs() {
    Platform::Current().device.OpenUrl(PlayerData.feedback_url);
}

} // namespace velmora
