// The prompts of `Tutorial`: the new name that the guide offers, and the settings and account panels of its own.
#include "account/settings/SettingsController.h"
#include "account/upgrade/CreateAccountPopupController.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "home/screen/LadyInfoPanel.h"
#include "home/screen/ProfileController.h"
#include "shell/GUIManager.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/prompts/TutorialRenamePopup.h"

namespace velmora {

// Chains two stages: the bubble asks for a name, and only its button creates the popup and opens
// it. The popup gets `onRenameLadyDone` unchanged and runs it once the server has taken a name.
void Tutorial::RenameLady(Action onRenameLadyDone) {
    ShowBigTooltip(Translate("tutorial_ask_for_name"), {0, 700}, true, Translate("Global_Ok"),
                   {this, [this, onRenameLadyDone] {
                        HideTooltips();
                        Ref<TutorialRenamePopup> popup =
                            Templates::Create<TutorialRenamePopup>(TutorialRenamePopup::kTemplate, node);
                        // The insets run top, right, bottom, left, so the 50 widens the opening
                        // below the panel only.
                        BlockAroundTarget(popup->rectPanel, Insets{0, 0, 50, 0});
                        popup->Open(onRenameLadyDone);
                    }});
}

// Starts the prompt and then waits on a flag instead of a result: `OnRenameLady` sets it when the
// popup reports success. A refused name leaves the flag alone, so the script stays here while she
// tries again.
Routine Tutorial::ShowRenamePopupIfNeeded() {
    BlockEverything();
    RenameLady({this, &Tutorial::OnRenameLady});
    co_await Until([] { return TutorialData.isLadyRenameUsed; });
    // The judging of the pageant follows the new name, with its own script.
    AnalyticsManager::LogTutorialEvent("BeautyPageant_Judge_200057");
    // A step with no script registered gives null, and the routine then ends after the rename.
    if (const TutorialScript* judging = TutorialScripts::Find(TutorialMainStep::BeautyPageantJudge))
        co_await judging->run(*this);
}

void Tutorial::OnRenameLady() {
    // Releases the wait in `ShowRenamePopupIfNeeded`.
    TutorialData.isLadyRenameUsed = true;
    UpdateHomeLadyName();
}

// Expects `PlayerData.lady_name` to hold the new name already; the popup stores it before it calls
// back.
void Tutorial::UpdateHomeLadyName() {
    ProfileController* home = ProfileController::instance;
    // The profile on show may be another lady's. With `lady_id` 42 and "57" selected, the text
    // stays as it is. The selected id is a string, hence the conversion.
    if (home && std::to_string(PlayerData.lady_id) == StaticData.selectedProfileLadyId)
        home->ladyInfo->txtLadyName->SetText(PlayerData.lady_name);
}

void Tutorial::OpenSettings() {
    // While her lady is still being created on the login scene, the settings stay shut.
    if (TutorialData.currentStep == TutorialMainStep::CreateLady && GUIManager::instance->currentScene == "Login")
        return;
    // A second request while the settings are the current panel does nothing; any other panel is
    // replaced below.
    if (openedPanelController && openedPanelController->node->Get<SettingsController>()) return;
    CloseTutorialPanels();
    // From the settings, the request for an account comes back through this hook, so it must be
    // set before the panel is open to her.
    Ports::tutorialHooks.onCreateAccountOpened.action = {this, &Tutorial::OnCreateAccountOpened};
    GUIManager::instance->onCloseAllHudPopups.Connect(this, &Tutorial::OnCloseAllHudPopups);
    Ref<SettingsController> settings =
        Templates::Create<SettingsController>("Prefabs/Panels/Settings", containerTutorialPanels);
    openedPanelController = settings.Get();
    // Goes before `Open`, so the panel never opens with the buttons that the tutorial leaves out.
    CloseUnneededSettings(settings);
    settings->Open();
}

void Tutorial::CloseTutorialPanels() {
    containerTutorialPanels->DestroyChildren();
}

void Tutorial::CloseUnneededSettings(SettingsController* settingsController) {
    if (!settingsController) return;
    for (Node* button : {settingsController->goBtnAccountSettings.Get(), settingsController->goBtnAboutSettings.Get(),
                         settingsController->goBtnHelpSettings.Get(), settingsController->goBtnContactUs.Get()})
        button->SetActive(false);
}

void Tutorial::OnCloseAllHudPopups() {
    CloseTutorialPanels();
}

void Tutorial::OnCreateAccountOpened() {
    // The same hook serves both kinds of player: one who already has an account is logged out, and
    // only a guest goes on to the account panel.
    if (!PlayerData.isGuest) return GUIManager::instance->Logout();
    // A repeated request would otherwise destroy the open account panel and build it anew.
    if (createAccountController && openedPanelController.Get() == createAccountController.Get()) return;
    CloseTutorialPanels();
    Ref<CreateAccountPopupController> account =
        Templates::Create<CreateAccountPopupController>("Prefabs/Panels/CreateAccount", containerTutorialPanels);
    openedPanelController = account.Get();
    createAccountController = account;
    account->Open(true);
    account->OnDeclineCreatePopup = {this, &Tutorial::OnDeclineCreatePopup};
    // The hook stays empty while the account panel is open; `OnDeclineCreatePopup` sets it again.
    Ports::tutorialHooks.onCreateAccountOpened.action = {};
}

void Tutorial::OnDeclineCreatePopup() {
    if (!createAccountController) return;
    createAccountController->Close();
    createAccountController->OnDeclineCreatePopup = {};
    // Having declined, she can ask for the account panel again.
    Ports::tutorialHooks.onCreateAccountOpened.action = {this, &Tutorial::OnCreateAccountOpened};
}

} // namespace velmora
