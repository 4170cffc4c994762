#include "account/settings/SettingsController.h"

#include "account/developer/DebugPanel.h"
#include "account/settings/SettingsData.h"
#include "account/settings/profile/SettingsProfileView.h"
#include "account/settings/views/SettingsChangeLadyNameView.h"
#include "account/settings/views/SettingsLanguagesView.h"
#include "account/settings/views/SettingsMenuView.h"
#include "account/sign_in/StoredAccount.h"
#include "account/upgrade/CreateAccountPopupController.h"
#include "core/net/WebCom.h"
#include "core/ports/AdsPort.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(SettingsController);

void SettingsController::OnCreate() {
    for (const Ref<SettingsView> view : node->GetAllInChildren<SettingsView>(Search::All)) {
        if (view->entryButton) view->entryButton->onClick.Connect(this, [this, view] { OpenSettingsView(view); });
    }
    backButton->onClick.Connect(this, &SettingsController::OnClickBack);
    btnFeedback->onClick.Connect(this, [this] { OpenFeedback("feedback"); });
    btnPaymentFeedback->onClick.Connect(this, [this] { OpenFeedback("payment"); });
    btnEditConsent->onClick.Connect(this, [] { Ports::ads->EditConsent(); });

    profileView->onSaved.Connect(this, &SettingsController::GetSettingData);
    changeLadyNameView->onRenamed.Connect(this, &SettingsController::GetSettingData);
    languageView->onAnswered.Connect(this, [this] { OpenSettingsView(menuView); });

    btnTitle->onClick.Connect(this, [this] { CountDebugTap(titleTapsLeft); });
    menuView->musicSwitch->onClick.Connect(this, [this] { CountDebugTap(musicTapsLeft); });
}

void SettingsController::Open() {
    GetSettingData();
    txtVersion->SetText(fmt::format("v{}({})", Platform::Current().settings.applicationVersion, ServerData.version));
    for (const Ref<Node>& entry : passwordEntries) entry->SetActive(!StoredAccount::UsesFacebook());
    OpenSettingsView(openAtProfile ? profileView.Get() : firstView.Get());
    PanelController::Open();
}

void SettingsController::GetSettingData() {
    WebCom::instance->Request(this, "settings/get/info", {}, &SettingsController::OnSettingDataDone);
}

void SettingsController::OnSettingDataDone(const Json& answer) {
    // Blanks in place of her profile would be saved with her next change.
    if (!answer.Has("avatar")) return ShowMessage(answer);
    const SettingsData settingsData = SettingsData::Parse(answer);
    profileView->Set(settingsData);
    changeLadyNameView->SetRenamePrice(settingsData.changeNamePrice);
}

void SettingsController::OpenSettingsView(SettingsView* view) {
    if (view == accountSettingsView.Get() && PlayerData.isGuest) return OpenCreateAccontPopup();
    if (view == currentSettingsView.Get()) return;
    Translation::SetTextByTag(txtTitle, view->titleTag);
    backButton->SetActive(view != menuView.Get());
    if (currentSettingsView) currentSettingsView->Close();
    currentSettingsView = view;
    view->Open();
}

void SettingsController::OpenCreateAccontPopup() {
    Close();
    Node* const container = GUIManager::instance->panelContainer;
    Ref(Templates::Create<CreateAccountPopupController>(CreateAccountPopupController::kTemplate, container))
        ->Open(false);
}

void SettingsController::OnClickBack() {
    if (currentSettingsView->backView) OpenSettingsView(currentSettingsView->backView);
}

void SettingsController::OpenFeedback(const std::string& kind) {
    if (isWaitingForRequest) return;
    const auto openPage = [kind](const Json& answer) { Platform::Current().device.OpenUrl(answer.TryGetString(kind)); };
    WebCom::instance->Request(this, "services/feedback/urls", {}, openPage,
                              {.holding = isWaitingForRequest, .busy = true});
}

void SettingsController::CountDebugTap(int& tapsLeft) {
    --tapsLeft;
    if (titleTapsLeft != 0 || musicTapsLeft != 0) return;
    titleTapsLeft = musicTapsLeft = kDebugTaps;
    OpenDebugPanel();
}

} // namespace velmora
