/*
 * Runs the members panel of a club: it lists and searches the members, opens a menu for one of
 * them, and carries out what is picked there. The hub passed to BindData owns the club's record,
 * while the list shows a copy that may be filtered and sorted. A tap on a row stores that member
 * as the selection, the menu entries act on the selection, and requests go to the server. Answers
 * change the hub's record first and the shown list after it. Inviting is a separate path with two
 * steps, a search by name and then a message.
 */
#include "guilds/members/MembersController.h"

#include <utility>

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "guilds/hub/GuildMenuController.h"
#include "guilds/hub/GuildsController.h"
#include "guilds/info/GuildInfoPanel.h"
#include "guilds/info/InfoPanelView.h"
#include "guilds/members/MemberRules.h"
#include "shell/GUIManager.h"
#include "ui_kit/search/NameWithLevel.h"

namespace velmora {
namespace {

// The player's own id is a number, while member records hold theirs as text; this form lets the
// two be compared.
std::string MyLadyId() {
    return std::to_string(PlayerData.lady_id);
}

} // namespace

REGISTER_COMPONENT(MembersController);

void MembersController::OnCreate() {
    inputMemberSearch->onValueChanged.Connect(this, &MembersController::OnMemberSearch);
    membersPanel->onStartHide.Connect(this, &MembersController::OnMembersControllerHide);
    btnOptionInfo->onClick.Connect(this, &MembersController::OnOpenMemberInfoPopupClick);
    btnOptionProfile->onClick.Connect(this, &MembersController::OnOpenMemberProfileClick);
    btnOptionRole->onClick.Connect(this, &MembersController::OnOpenChangeRolePopupClick);
    btnOptionKick->onClick.Connect(this, &MembersController::OnClickKick);
    btnOptionLeave->onClick.Connect(this, &MembersController::OnOpenLeavePopupClick);
    btnOptionDelete->onClick.Connect(this, &MembersController::OnClickDeleteGuild);
    btnLeaveConfirm->onClick.Connect(this, &MembersController::OnClickLeave);
    btnInviteSearch->onClick.Connect(this, &MembersController::SearchByLadyName);
    inputInviteName->onSubmit.Connect(this, [this](const std::string&) { SearchByLadyName(); });
    inputInviteMessage->onValueChanged.Connect(this,
                                               [this](const std::string& text) { txtInviteMessage->SetText(text); });
    btnInviteSend->onClick.Connect(this, &MembersController::OnClickInviteNewMember);
    btnInviteBack->onClick.Connect(this, &MembersController::OnBackClick);
    // Handing over the presidency goes through a confirmation first; other roles are sent at once.
    memberChangeRole->onChangeRole.Connect(this, [this](const MemberData& member, MemberRole role) {
        if (role == MemberRole::President) return ChangeToPresident(member);
        ChangeRole(member, role);
    });
    inviteResults->onClickAction = {this, &MembersController::OnSearchLadyNameResultClicked};
    KeepMenuClearOf(*memberInfo->popupController);
    KeepMenuClearOf(*memberChangeRole->popupController);
    KeepMenuClearOf(*leavePopup);
    KeepMenuClearOf(*invitePopup);
    // The record is an element of members.data, so its distance from the start of that vector
    // gives its place: the first element has index 0 and is shown as number 1.
    members.Initiate<MemberView>(&*membersList, [this](MemberView& view, MemberData& record) {
        const auto index = &record - members.data.data();
        view.BindData(record, guildsController->guildData, static_cast<int>(index) + 1);
        // A row is bound again whenever it shows another member. Without this disconnect the
        // connections would pile up, and one tap would open the menu several times.
        view.onOptions.Disconnect(this);
        view.onOptions.Connect(this, &MembersController::OpenMemberOptionsMenu);
    });
}

// False as long as no hub has been bound.
bool MembersController::IsPresident() const {
    return guildsController && guildsController->myMemberData.role == MemberRole::President;
}

// The round menu lies over the members list, where the president keeps it, but it must not lie over a dialog's shade:
// it steps aside while one of the list's dialogs shows, and comes back when it goes.
void MembersController::KeepMenuClearOf(PopupController& popup) {
    // If the round menu is already hidden, the flag stays false and closing the dialog will not
    // bring up a menu that was not there before.
    popup.onShow.Connect(this, [this] {
        if (!guildsController || !guildsController->guildMenuController->goOpenMenu->IsActive()) return;
        isMenuAsideForDialog = true;
        guildsController->guildMenuController->HideGuildMenuButton();
    });
    popup.onHide.Connect(this, [this] {
        // Reading and clearing the flag in one step means that the menu is brought back once, and
        // just when a dialog from this panel had put it aside.
        if (std::exchange(isMenuAsideForDialog, false)) guildsController->guildMenuController->ShowGuildMenuButton();
    });
}

// Must run before the panel is used, since opening, searching and the options menu return at once
// without a hub. The club's name is escaped so that markup characters in it are not read as
// formatting.
void MembersController::BindData(GuildsController& hub) {
    guildsController = &hub;
    txtLeaveTitle->SetText(Translate("guilds_leave_title", EscapeMarkup(hub.guildData.name)));
}

void MembersController::OpenMembersList() {
    if (!guildsController) return;
    // The panel opens before Refresh, which starts the ordering only if the panel's node is active
    // in the tree.
    membersPanel->Open();
    guildsController->OnGuildMenuChangeState(GuildMenuState::Members);
    memberInfo->popupController->HideElements();
    Refresh();
    StartRoutine(ScrollToTop());
    // Other members lose the round menu while the list is open; OnMembersControllerHide gives it
    // back under the same condition.
    if (!IsPresident()) guildsController->guildMenuController->HideGuildMenuButton();
}

void MembersController::OnMembersControllerHide() {
    if (!guildsController) return;
    if (!IsPresident()) guildsController->guildMenuController->ShowGuildMenuButton();
    // Closing the list falls back to the info state if the info panel is still shown, for example
    // when the list was opened over it.
    guildsController->OnGuildMenuChangeState(guildsController->guildInfoPanel->IsShown() ? GuildMenuState::Info
                                                                                         : GuildMenuState::Default);
}

// Loads the list once; later calls return early while areMembersLoaded is set. The list gets its
// own copy, so searching and sorting leave the hub's record untouched.
void MembersController::Refresh() {
    if (areMembersLoaded || !guildsController) return;
    ShowCounters();
    members.data = guildsController->guildData.members;
    if (membersPanel->node->IsActiveInTree()) ordering = StartRoutine(OrderList());
    areMembersLoaded = true;
}

void MembersController::ShowCounters() {
    const GuildData& club = guildsController->guildData;
    // Reads as members over places: 12 members and a hospitalityStat of 30 give "12/30".
    memberCountField->SetText(std::to_string(club.members.size()) + "/" + std::to_string(club.hospitalityStat));
}

// Waits a frame and then sorts whatever members.data holds at that moment, so a search or role
// change made just before is included. The reload also runs for an empty list, which clears the
// old rows.
Routine MembersController::OrderList() {
    co_await NextFrame();
    if (!members.data.empty()) members.data = OrderMembers(std::move(members.data));
    members.ReloadData();
}

// The jump waits a frame after the reload, so that the list has had time to lay out its rows. An
// empty list has no row 0 to jump to.
Routine MembersController::ScrollToTop() {
    members.ReloadData();
    co_await NextFrame();
    if (!members.data.empty()) members.JumpTo(0);
}

void MembersController::OnMemberSearch(const std::string& input) {
    if (!guildsController) return;
    // Filters the club's full list, not the one on show, so deleting a letter brings back members
    // whom the longer text had ruled out.
    members.data = FilterMembers(guildsController->guildData.members, input);
    goNoResults->SetActive(members.data.empty());
    ordering = StartRoutine(OrderList());
}

void MembersController::OpenMemberOptionsMenu(MemberView* memberView) {
    if (!memberView || !guildsController) return;
    // Keeps a copy of the record, because the row may be bound to another member by the time a
    // menu entry is tapped.
    selectedMemberData = memberView->memberData;
    const bool isOwnRow = memberView->memberData.ladyId == MyLadyId();
    // The role passed here is the viewer's own, not that of the member on the row.
    const std::optional<MemberOptions> options =
        MemberOptions::For(isOwnRow, guildsController->myMemberData.role, guildsController->guildData.members.size());
    // Without a set of options the entries keep the visibility they had from the previous call.
    if (options) {
        btnOptionInfo->node->SetActive(options->info);
        btnOptionProfile->node->SetActive(options->profile);
        btnOptionRole->node->SetActive(options->changeRole);
        btnOptionKick->node->SetActive(options->kick);
        btnOptionLeave->node->SetActive(options->leave);
        btnOptionDelete->node->SetActive(options->remove);
    }
    txtOptionsTitle->SetText(memberView->memberData.name);
    memberOptions->Open(memberView->btnOptions->node);
}

void MembersController::OpenMemberInfo(const MemberData& memberData) {
    memberInfo->OpenMemberInfo(memberData);
}

// Serves two places. In the info state it closes the round menu and shows the viewer's own card;
// otherwise it shows the member whose options menu was opened.
void MembersController::OnOpenMemberInfoPopupClick() {
    memberOptions->Close();
    if (guildsController && guildsController->guildMenuState == GuildMenuState::Info) {
        guildsController->OnGuildMenuButtonClick();
        guildsController->guildMenuController->CloseRings();
        return OpenMemberInfo(guildsController->myMemberData);
    }
    if (selectedMemberData) OpenMemberInfo(*selectedMemberData);
}

void MembersController::OnOpenMemberProfileClick() {
    memberOptions->Close();
    if (selectedMemberData && !selectedMemberData->ladyId.empty())
        GUIManager::instance->OpenProfileByLadyId(selectedMemberData->ladyId);
}

void MembersController::OnOpenChangeRolePopupClick() {
    memberOptions->Close();
    if (selectedMemberData) memberChangeRole->OpenChangeRole(*selectedMemberData);
}

void MembersController::ChangeToPresident(const MemberData& member) {
    GUIManager::instance->OpenConfirmationPopup(
        Translate("guilds_promote_president_confirm", EscapeMarkup(member.name)),
        {this, [this, member] { ChangeRole(member, MemberRole::President); }});
}

// The role travels as its number written as text. The answer handler gets copies of the member and
// the role, as the selection may have changed by the time it runs.
void MembersController::ChangeRole(const MemberData& member, MemberRole role) {
    WebCom::instance->Request(this, "guilds/change/role",
                              {{"lady_id", member.ladyId}, {"role", std::to_string(static_cast<int>(role))}},
                              [this, member, role](const Json& answer) { OnRoleChanged(answer, member, role); });
}

// Brings the hub's record in line with an accepted change and then copies the roles to the shown
// list. Nothing is changed before the server agrees, so a refusal needs no undoing.
void MembersController::OnRoleChanged(const Json& answer, const MemberData& member, MemberRole role) {
    if (IsAccepted(answer)) {
        GuildData& club = guildsController->guildData;
        // Null if she is no longer in the club's list, which is why the uses below test it.
        MemberData* chosen = club.FindMember(member.ladyId);
        if (role == MemberRole::President) {
            // The president is whoever holds the role in the club, whatever the list shows now.
            for (MemberData& each : club.members) {
                if (each.role == MemberRole::President) each.role = MemberRole::Member;
            }
            guildsController->myMemberData.role = MemberRole::Member;
            if (MemberData* me = club.FindMember(MyLadyId())) me->role = MemberRole::Member;
            if (chosen) {
                chosen->role = MemberRole::President;
                // The club keeps a separate copy of its president, so it is taken after the new
                // role has been written.
                club.president = *chosen;
            }
        } else if ((role == MemberRole::Member || role == MemberRole::VicePresident) && chosen) {
            chosen->role = role;
        }
        // Roles are matched by id, not by place, because the shown list may be filtered and is in
        // another order. This way an active search keeps its results.
        for (MemberData& shown : members.data) {
            if (const MemberData* updated = club.FindMember(shown.ladyId)) shown.role = updated->role;
        }
        ordering = StartRoutine(OrderList());
    } else {
        NotifyMessage(answer);
    }
    OnBackClick();
}

void MembersController::OnClickKick() {
    memberOptions->Close();
    if (!selectedMemberData) return;
    // The id is copied out now, so the confirmation and the answer still mean this member even if
    // another one is selected meanwhile.
    const std::string ladyId = selectedMemberData->ladyId;
    GUIManager::instance->OpenConfirmationPopup(
        Translate("guilds_kick_confirm", EscapeMarkup(selectedMemberData->name)),
        {this, [this, ladyId] {
             WebCom::instance->Request(this, "guilds/kick/member", {{"lady_id", ladyId}},
                                       [this, ladyId](const Json& answer) { OnKicked(answer, ladyId); });
         }});
}

// Removes the member from the hub's record before anything is redrawn, since the counter and the
// info panels are refreshed from the club afterwards.
void MembersController::OnKicked(const Json& answer, const std::string& ladyId) {
    if (!IsAccepted(answer)) {
        NotifyMessage(answer);
        return OnBackClick();
    }
    GuildData& club = guildsController->guildData;
    std::erase_if(club.members, [&](const MemberData& member) { return member.ladyId == ladyId; });
    // The count is stored apart from the vector and has to be set along with it; the photo book
    // reads it for its participants' counter.
    club.membersCount = static_cast<int>(club.members.size());
    members.data = club.members;
    members.ReloadData();
    // Forgets the selection, so a later menu action cannot refer to a member who has gone.
    selectedMemberData.reset();
    ShowCounters();
    guildsController->guildInfoPanel->UpdateMembers();
    guildsController->infoPanelView->RefreshData();
    OnBackClick();
}

// In the info state the request came from the round menu, which is closed before the question
// appears.
void MembersController::OnOpenLeavePopupClick() {
    memberOptions->Close();
    if (guildsController && guildsController->guildMenuState == GuildMenuState::Info) {
        guildsController->OnGuildMenuButtonClick();
        guildsController->guildMenuController->CloseRings();
    }
    leavePopup->Show();
}

void MembersController::OnClickLeave() {
    WebCom::instance->Request(this, "guilds/leave", {}, &MembersController::OnLeft);
}

void MembersController::OnLeft(const Json& answer) {
    if (!IsAccepted(answer)) return GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
    EndMembership();
}

void MembersController::OnClickDeleteGuild() {
    memberOptions->Close();
    GUIManager::instance->OpenConfirmationPopup(
        Translate("guilds_delete_confirm"),
        {this, [this] { WebCom::instance->Request(this, "guilds/delete", {}, &MembersController::OnDeleted); }});
}

void MembersController::OnDeleted(const Json& answer) {
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    EndMembership();
}

// Shared end of leaving and deleting. The player's membership is cleared before the scene change,
// so the scene that loads next does not find the old club id.
void MembersController::EndMembership() {
    // Her former club is a club like any other now, also when she visits it from the list.
    PlayerData.isInGuild = false;
    PlayerData.guildId.clear();
    StaticData.loadMyGuild = true;
    GUIManager::instance->TransitionToNextScene("Guilds", true);
}

void MembersController::OpenInviteMembersPopup() {
    if (guildsController && guildsController->guildMenuState == GuildMenuState::Info) {
        // The menu button works as a toggle, so it is pressed just when the menu is open;
        // otherwise this would open it.
        if (guildsController->guildMenuController->IsMenuOpen) guildsController->OnGuildMenuButtonClick();
        guildsController->guildMenuController->CloseRings();
    }
    invitePopup->Show();
    // Each opening starts at the search step with an empty name and no results left from the last
    // time.
    goInviteSearch->SetActive(true);
    goInviteMessage->SetActive(false);
    inputInviteName->SetText("");
    inviteResults->ladiesList.clear();
    inviteResults->ClearScroller();
    inviteResults->Reload();
}

void MembersController::SearchByLadyName() {
    const std::string name = inputInviteName->Text();
    // Too short a name sends no request and leaves the earlier results in place.
    if (!IsLongEnoughForNameSearch(name)) return;
    goSearchLoading->SetActive(true);
    WebCom::instance->Request(this, "lady/search/by/name", {{"name", name}}, &MembersController::OnFound,
                              {.onEnd = {this, [this] { goSearchLoading->SetActive(false); }}});
}

void MembersController::OnFound(const Json& answer) {
    std::vector<LadySearchResultData> found = LadySearchResultData::ParseList(answer);
    // When nobody is found a notice appears and the previous results stay, because the list is
    // replaced only after this test.
    if (found.empty()) return GUIManager::instance->ShowNotification(Translate("general_no_results"));
    inviteResults->ladiesList = std::move(found);
    inviteResults->Reload();
}

// Moves from the search step to the message step. The id and name are kept here, since the
// invitation is sent later from another button.
void MembersController::OnSearchLadyNameResultClicked(const LadySearchResultData& ladyData) {
    selectedLadyId = ladyData.ladyId;
    selectedLadyName = ladyData.ladyName;
    txtInviteLadyName->SetText(ladyData.ladyName);
    inputInviteMessage->SetText("");
    // The preview normally follows the input field's change event; clearing it here as well does
    // not depend on that event firing.
    txtInviteMessage->SetText("");
    goInviteSearch->SetActive(false);
    goInviteMessage->SetActive(true);
}

void MembersController::OnClickInviteNewMember() {
    // Taps are ignored while the guard is set; the request below is given the same guard to hold.
    if (isButtonClicked) return;
    // An empty message is sent as a single space, so the field is never blank in the request.
    const std::string message = inputInviteMessage->Text().empty() ? " " : inputInviteMessage->Text();
    WebCom::instance->Request(this, "guilds/invite", {{"ladyId", selectedLadyId}, {"message", message}},
                              &MembersController::OnInvited, {.holding = isButtonClicked});
}

void MembersController::OnInvited(const Json& answer) {
    // A refusal leaves the popup open with the message still in it, so it can be changed and sent
    // again.
    if (IsAccepted(answer)) invitePopup->Hide();
    NotifyMessage(answer);
}

void MembersController::OnBackClick() {
    // Acts just at the message step, so the calls from OnRoleChanged and OnKicked change nothing
    // while that step is hidden.
    if (!goInviteMessage->IsActive()) return;
    goInviteMessage->SetActive(false);
    goInviteSearch->SetActive(true);
}

void MembersController::OnMemberOpen(MemberView* memberView) {
    openMemberView = memberView;
}

void MembersController::OnMemberClose() {
    openMemberView = nullptr;
}

} // namespace velmora
