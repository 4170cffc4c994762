/*
 * Drives the club's menu button, its two rings and the duel banner. BindData stores the hub and
 * sets the first state; the entries' taps go through that hub, so it has to come before them. The
 * hub flips IsMenuOpen and fires the ring triggers, while Refresh follows the duel events.
 * IsDuelTimeRemainingShown records which way the banner last went, and the methods here change it
 * together with the animation.
 */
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
    });
    btnMyInfo->onClick.Connect(this, [this] { guildsController->membersController->OnOpenMemberInfoPopupClick(); });
    btnChat->onClick.Connect(this, [this] {
        // Goes through the same toggle as the button itself, so the open ring folds before the
        // chat shows.
        guildsController->OnGuildMenuButtonClick();
        guildsController->guildChatController->OpenGuildChat();
    });
    btnInvite->onClick.Connect(this, [this] { guildsController->membersController->OpenInviteMembersPopup(); });
    btnEdit->onClick.Connect(this, [this] { guildsController->guildInfoPanel->OnEditClick(); });
    btnLeave->onClick.Connect(this, [this] { guildsController->membersController->OnOpenLeavePopupClick(); });
    btnDelete->onClick.Connect(this, [this] { guildsController->membersController->OnClickDeleteGuild(); });
    // Listeners are looked up at each tap, so a panel may connect after this wiring. The signal is
    // held by reference, which works because it is a member of this component.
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

// Before BindData there is no hub, and the player counts as a guest.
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
        // A guest without a club keeps the button to apply; one who has a club and visits another
        // gets none.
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
    // The mark on the button goes once it has been seen; the marks on the entries stay as long as
    // their duel runs.
    goMenuNotification->SetActive(guild.isDuelActive && !IsNotificationShown);
    goAttackNotification->SetActive(guild.isAnAttackActive);
    goDefenceNotification->SetActive(guild.isADefenceActive);
}

void GuildMenuController::Refresh() {
    if (!guildsController) return;
    const GuildData& guild = guildsController->guildData;
    // No new search while an attack runs, whatever the role.
    SetDuelEntries(!guild.isAnAttackActive && IsOfficer(guildsController->myMemberData.role));
    goMenuNotification->SetActive(false);
    const bool isDefault = guildsController->guildMenuState == GuildMenuState::Default;
    if (!isDefault || IsMenuOpen) {
        // With a ring open or outside the default state, a running duel leaves the banner alone;
        // without a duel it is hidden at once, with no slide.
        if (guild.isDuelActive) return;
        // The last slide may have left the speed at -1.
        animDuelTimeRemaining->speed = 1;
        animDuelTimeRemaining->Play("Hidden");
        IsDuelTimeRemainingShown = false;
        return;
    }
    if (guild.isDuelActive) {
        goMenuNotification->SetActive(!IsNotificationShown);
        // The call is a toggle, so with the banner already out it would slide it back in.
        if (!IsDuelTimeRemainingShown) TriggerDuelStartInfoOnActiveDuel();
        return;
    }
    if (IsDuelTimeRemainingShown) PlayBanner(false);
    IsDuelTimeRemainingShown = false;
}

// Each call flips the banner: out, then in, then out. Callers that want one direction check
// IsDuelTimeRemainingShown first. Nothing happens without a duel or for a guest.
void GuildMenuController::TriggerDuelStartInfoOnActiveDuel() {
    if (!guildsController || !guildsController->guildData.isDuelActive || IsGuest()) return;
    PlayBanner(!IsDuelTimeRemainingShown);
    IsDuelTimeRemainingShown = !IsDuelTimeRemainingShown;
}

void GuildMenuController::PlayBanner(bool isShown) {
    // One clip serves both ways: it runs from 0 forwards to slide out, and from 1 backwards to
    // slide in.
    animDuelTimeRemaining->speed = isShown ? 1.0f : -1.0f;
    animDuelTimeRemaining->Play("Banner", isShown ? 0.0f : 1.0f);
}

void GuildMenuController::TriggerDefaultMenu() {
    animatorMenu->SetTrigger("DefaultSwitch");
}

void GuildMenuController::TriggerGuildInfoMenu(MemberRole role, bool isDeletable) {
    // Delete and leave exclude each other.
    goDelete->SetActive(isDeletable);
    goLeave->SetActive(!isDeletable);
    goInvite->SetActive(role == MemberRole::President);
    goEdit->SetActive(IsOfficer(role));
    animatorMenu->SetTrigger("InfoMenuSwitch");
}

// Asks the animator and not the hub, whose state may already have changed while the old state's
// ring is still out.
const char* GuildMenuController::OpenRingSwitch() const {
    const std::string_view state = animatorMenu->State();
    if (state == "DefaultOpen") return "DefaultSwitch";
    if (state == "InfoOpen") return "InfoMenuSwitch";
    return nullptr;
}

void GuildMenuController::CloseRings() {
    IsMenuOpen = false;
    // A trigger still pending would open a ring again right after the jump to "Closed".
    animatorMenu->ResetTrigger("DefaultSwitch");
    animatorMenu->ResetTrigger("InfoMenuSwitch");
    animatorMenu->Play("Closed");
}

void GuildMenuController::OnStateChanged() {
    if (!IsMenuOpen) return;
    IsMenuOpen = false;
    if (const char* trigger = OpenRingSwitch()) return animatorMenu->SetTrigger(trigger);
    // A ring that was asked for this very frame, or asked back while folding, stays shut.
    animatorMenu->ResetTrigger("DefaultSwitch");
    animatorMenu->ResetTrigger("InfoMenuSwitch");
}

void GuildMenuController::HideGuildMenuButton() {
    CloseRings();
    // Dropping the earlier handler first keeps repeated hides from stacking up.
    tweenBtnAlphaTransition->OnFinish.Disconnect(this);
    tweenBtnAlphaTransition->OnFinish.Connect(this, [this] {
        // Only a finished fade-out switches the node off.
        if (tweenBtnAlphaTransition->Factor <= 0) goOpenMenu->SetActive(false);
    });
    tweenBtnAlphaTransition->SnapTo(true);
    tweenBtnAlphaTransition->PlayReverse();
    // The duel banner steps aside with the button, and comes back with it.
    if (IsInDefaultState() && IsDuelTimeRemainingShown) TriggerDuelStartInfoOnActiveDuel();
}

void GuildMenuController::ShowGuildMenuButton() {
    tweenBtnAlphaTransition->OnFinish.Disconnect(this);
    if (!IsGuest() || !PlayerData.isInGuild) goOpenMenu->SetActive(true);
    tweenBtnAlphaTransition->SnapTo(false);
    tweenBtnAlphaTransition->PlayForward();
    if (IsInDefaultState() && !IsDuelTimeRemainingShown && !IsMenuOpen) TriggerDuelStartInfoOnActiveDuel();
}

bool GuildMenuController::IsInDefaultState() const {
    return guildsController && guildsController->guildMenuState == GuildMenuState::Default;
}

void GuildMenuController::ToggleGuildMenuButtonActive() {
    goOpenMenu->SetActive(!goOpenMenu->IsActive());
}

void GuildMenuController::SetActiveButton(bool isActive, Button& button) {
    button.SetInteractable(isActive);
}

// Sets the two entries straight away; the next SetDuelEntries works them out again from the club's
// data.
void GuildMenuController::OnAttack() {
    SetActiveButton(true, *btnAttackInfo);
    SetActiveButton(false, *btnSearch);
}

} // namespace velmora
