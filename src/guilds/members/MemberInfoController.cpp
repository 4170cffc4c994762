/*
 * Fills and drives two dialogs about one club member: a card to read, and a choice of a new role.
 * Both open on a copy of the member's record, which OpenOn stores first, because later steps
 * compare with its role or read its id. The card leads on to the member's profile. The role dialog
 * keeps the choice in chosen until the change button sends it out through onChangeRole, so asking
 * the server is left to whoever listens there.
 */
#include "guilds/members/MemberInfoController.h"

#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "guilds/members/MemberRules.h"
#include "guilds/members/MemberView.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(MemberInfoController);
REGISTER_COMPONENT(MemberChangeRoleController);

namespace {

/// Opens one of a member's dialogs on her. Both begin alike: her picture, whether she is online, her name, her level
/// and her role.
template <class Dialog>
void OpenOn(Dialog& dialog, const MemberData& data) {
    dialog.memberData = data;
    dialog.popupController->Show();
    dialog.avatar->Load(data.imageUrl);
    dialog.onlineStatus->Set(data.isOnline);
    dialog.txtName->SetText(data.name);
    dialog.txtLevel->SetText(std::to_string(data.level));
    dialog.txtRole->SetText(MemberFaces::RoleText(data.role));
}

} // namespace

void MemberInfoController::OnCreate() {
    btnProfile->onClick.Connect(this, &MemberInfoController::OpenMemberProfile);
}

void MemberInfoController::OpenMemberInfo(const MemberData& data) {
    OpenOn(*this, data);
    txtLastOnline->SetText(Translate("guild_member_info_online") + "  <b>" +
                           LastSeenText(data.isOnline, data.lastLogin, ServerTime::GetTime()) + "</b>");
    txtJoined->SetText(Translate("guild_member_info_joined", "<b>" + data.joined + "</b>"));
    txtDollars->SetText(Utilities::FormatNumbers(data.donatedDollars, true, false));
    txtEmeralds->SetText(Utilities::FormatNumbers(data.donatedEmeralds, true, false));
    txtDiamonds->SetText(Utilities::FormatNumbers(data.donatedCredits, true, false));
}

void MemberInfoController::OpenMemberProfile() {
    // A record without an id has no profile to open, so the card stays up. Otherwise it hides
    // first and does not lie over the profile.
    if (memberData.ladyId.empty()) return;
    popupController->Hide();
    GUIManager::instance->OpenProfileByLadyId(memberData.ladyId);
}

void MemberChangeRoleController::OnCreate() {
    ToggleMember->onClick.Connect(this, [this] { OnRoleToggle(MemberRole::Member); });
    ToggleVicePresident->onClick.Connect(this, [this] { OnRoleToggle(MemberRole::VicePresident); });
    TogglePresident->onClick.Connect(this, [this] { OnRoleToggle(MemberRole::President); });
    // The dialog hides before the signal goes out, so a confirmation opened by the listener does
    // not share the screen with it.
    btnChange->onClick.Connect(this, [this] {
        popupController->Hide();
        onChangeRole(memberData, chosen);
    });
}

void MemberChangeRoleController::OpenChangeRole(const MemberData& data) {
    OpenOn(*this, data);
    // Starts on the role she has now, which marks it and keeps the change button off until another
    // one is picked. It relies on OpenOn having stored her record.
    OnRoleToggle(data.role);
}

void MemberChangeRoleController::OnRoleToggle(MemberRole role) {
    chosen = role;
    ShowChoice();
    // Only another role than hers can be given.
    btnChange->SetInteractable(role != memberData.role && role != MemberRole::None && role != MemberRole::Guest);
}

// The marks follow chosen alone, so picking one role clears the other two; for a guest or no role
// none is lit.
void MemberChangeRoleController::ShowChoice() {
    ToggleMember->node->Find("goChecked")->SetActive(chosen == MemberRole::Member);
    ToggleVicePresident->node->Find("goChecked")->SetActive(chosen == MemberRole::VicePresident);
    TogglePresident->node->Find("goChecked")->SetActive(chosen == MemberRole::President);
}

} // namespace velmora
