#include "guilds/hub/GuildMenuController.h"

#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "guilds/board/GuildChatController.h"
#include "guilds/hub/GuildsController.h"
#include "guilds/info/GuildInfoPanel.h"
#include "guilds/members/MembersController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(GuildMenuController);

void GuildMenuController::OnCreate() {
    btnOpenMenu->onClick.Connect(this, [this] {
        if (guildsController) guildsController->OnGuildMenuButtonClick();
        ShowRing();
    });
    btnMyInfo->onClick.Connect(this, [this] { guildsController->membersController->OnOpenMemberInfoPopupClick(); });
    btnChat->onClick.Connect(this, [this] {
        guildsController->OnGuildMenuButtonClick();
        CloseRings();
        guildsController->guildChatController->OpenGuildChat();
    });
    btnInvite->onClick.Connect(this, [this] { guildsController->membersController->OpenInviteMembersPopup(); });
    btnEdit->onClick.Connect(this, [this] { guildsController->guildInfoPanel->OnEditClick(); });
    btnLeave->onClick.Connect(this, [this] { guildsController->membersController->OnOpenLeavePopupClick(); });
    btnDelete->onClick.Connect(this, [this] { guildsController->membersController->OnClickDeleteGuild(); });
    const auto relay = [this](Button& button, Signal<>& entry) {
        button.onClick.Connect(this, [&entry] {
            if (!entry.HasListeners()) return GUIManager::instance->ShowNotification(Translate("global_unavailable"));
            entry();
        });
    };
    relay(*btnAttackInfo, onAttackInfo);
    relay(*btnSearch, onChallengeSearch);
    relay(*btnDefenceInfo, onDefenceInfo);
    relay(*btnDuelInfo, onDuelReplay);
    CloseRings();
}

bool GuildMenuController::IsGuest() const {
    return !guildsController || guildsController->myMemberData.role == MemberRole::Guest;
}

void GuildMenuController::BindData(GuildsController& hub) {
    guildsController = &hub;
    goDefaultIcon->SetActive(PlayerData.isInGuild);
    goApplyIcon->SetActive(!PlayerData.isInGuild);
    if (IsGuest()) {
        IsMenuOpen = false;
        CloseRings();
        goOpenMenu->SetActive(!PlayerData.isInGuild);
        return;
    }
    goOpenMenu->SetActive(true);
    SetDuelEntries(hub.myMemberData.role != MemberRole::Member);
    TriggerDuelStartInfoOnActiveDuel();
}

void GuildMenuController::SetDuelEntries(bool canSearch) {
    const GuildData& guild = guildsController->guildData;
    SetActiveButton(canSearch, *btnSearch);
    SetActiveButton(true, *btnDuelInfo);
    SetActiveButton(guild.isAnAttackActive, *btnAttackInfo);
    SetActiveButton(guild.isADefenceActive, *btnDefenceInfo);
    goMenuNotification->SetActive(guild.isDuelActive && !IsNotificationShown);
    goAttackNotification->SetActive(guild.isAnAttackActive);
    goDefenceNotification->SetActive(guild.isADefenceActive);
}

void GuildMenuController::Refresh() {
    if (!guildsController) return;
    const GuildData& guild = guildsController->guildData;
    SetDuelEntries(!guild.isAnAttackActive && IsOfficer(guildsController->myMemberData.role));
    goMenuNotification->SetActive(false);
    const bool isDefault = guildsController->guildMenuState == GuildMenuState::Default;
    if (!isDefault || IsMenuOpen) {
        if (guild.isDuelActive) return;
        animDuelTimeRemaining->SetActive(false);
        IsDuelTimeRemainingShown = false;
        return;
    }
    if (guild.isDuelActive) {
        goMenuNotification->SetActive(!IsNotificationShown);
        if (!IsDuelTimeRemainingShown) TriggerDuelStartInfoOnActiveDuel();
        return;
    }
    animDuelTimeRemaining->SetActive(false);
    IsDuelTimeRemainingShown = false;
}

void GuildMenuController::TriggerDuelStartInfoOnActiveDuel() {
    if (!guildsController || !guildsController->guildData.isDuelActive || IsGuest()) return;
    IsDuelTimeRemainingShown = !IsDuelTimeRemainingShown;
    animDuelTimeRemaining->SetActive(IsDuelTimeRemainingShown);
}

void GuildMenuController::TriggerDefaultMenu() {
    goInfoRing->SetActive(false);
}

void GuildMenuController::TriggerGuildInfoMenu(MemberRole role, bool isDeletable) {
    goDelete->SetActive(isDeletable);
    goLeave->SetActive(!isDeletable);
    goInvite->SetActive(role == MemberRole::President);
    goEdit->SetActive(IsOfficer(role));
    goDefaultRing->SetActive(false);
}

void GuildMenuController::ShowRing() {
    if (!guildsController || !PlayerData.isInGuild) return;
    const GuildMenuState state = guildsController->guildMenuState;
    goDefaultRing->SetActive(IsMenuOpen && state == GuildMenuState::Default);
    goInfoRing->SetActive(IsMenuOpen && state == GuildMenuState::Info);
}

void GuildMenuController::CloseRings() {
    IsMenuOpen = false;
    goDefaultRing->SetActive(false);
    goInfoRing->SetActive(false);
}

void GuildMenuController::OnStateChanged() {
    // A ring that was open for the last state closes; the next tap opens the new state's.
    if (IsMenuOpen) CloseRings();
}

void GuildMenuController::HideGuildMenuButton() {
    CloseRings();
    tweenBtnAlphaTransition->OnFinish.Disconnect(this);
    tweenBtnAlphaTransition->OnFinish.Connect(this, [this] {
        if (tweenBtnAlphaTransition->Factor <= 0) goOpenMenu->SetActive(false);
    });
    tweenBtnAlphaTransition->SnapTo(true);
    tweenBtnAlphaTransition->PlayReverse();
}

void GuildMenuController::ShowGuildMenuButton() {
    tweenBtnAlphaTransition->OnFinish.Disconnect(this);
    if (!IsGuest() || !PlayerData.isInGuild) goOpenMenu->SetActive(true);
    tweenBtnAlphaTransition->SnapTo(false);
    tweenBtnAlphaTransition->PlayForward();
}

void GuildMenuController::ToggleGuildMenuButtonActive() {
    goOpenMenu->SetActive(!goOpenMenu->IsActive());
}

void GuildMenuController::SetActiveButton(bool isActive, Button& button) {
    button.SetInteractable(isActive);
}

void GuildMenuController::OnAttack() {
    SetActiveButton(true, *btnAttackInfo);
    SetActiveButton(false, *btnSearch);
}

} // namespace velmora
