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

void MemberInfoController::OnCreate() {
    btnProfile->onClick.Connect(this, &MemberInfoController::OpenMemberProfile);
}

void MemberInfoController::OpenMemberInfo(const MemberData& data) {
    memberData = data;
    popupController->Show();
    avatar->Load(data.imageUrl);
    onlineStatus->Set(data.isOnline);
    txtName->SetText(data.name);
    txtLevel->SetText(std::to_string(data.level));
    txtRole->SetText(MemberFaces::RoleText(data.role));
    txtLastOnline->SetText(Translate("guild_member_info_online") + "  <b>" +
                           LastSeenText(data.isOnline, data.lastLogin, ServerTime::GetTime()) + "</b>");
    txtJoined->SetText(Translate("guild_member_info_joined", "<b>" + data.joined + "</b>"));
    txtDollars->SetText(Utilities::FormatNumbers(data.donatedDollars, true, false));
    txtEmeralds->SetText(Utilities::FormatNumbers(data.donatedEmeralds, true, false));
    txtDiamonds->SetText(Utilities::FormatNumbers(data.donatedCredits, true, false));
}

void MemberInfoController::OpenMemberProfile() {
    if (memberData.ladyId.empty()) return;
    popupController->Hide();
    GUIManager::instance->OpenProfileByLadyId(memberData.ladyId);
}

void MemberChangeRoleController::OnCreate() {
    ToggleMember->onClick.Connect(this, [this] { OnRoleToggle(MemberRole::Member); });
    ToggleVicePresident->onClick.Connect(this, [this] { OnRoleToggle(MemberRole::VicePresident); });
    TogglePresident->onClick.Connect(this, [this] { OnRoleToggle(MemberRole::President); });
    btnChange->onClick.Connect(this, [this] {
        popupController->Hide();
        onChangeRole(memberData, chosen);
    });
}

void MemberChangeRoleController::OpenChangeRole(const MemberData& data) {
    memberData = data;
    popupController->Show();
    avatar->Load(data.imageUrl);
    onlineStatus->Set(data.isOnline);
    txtName->SetText(data.name);
    txtLevel->SetText(std::to_string(data.level));
    txtRole->SetText(MemberFaces::RoleText(data.role));
    OnRoleToggle(data.role);
}

void MemberChangeRoleController::OnRoleToggle(MemberRole role) {
    chosen = role;
    ShowChoice();
    // Only another role than hers can be given.
    btnChange->SetInteractable(role != memberData.role && role != MemberRole::None && role != MemberRole::Guest);
}

void MemberChangeRoleController::ShowChoice() {
    ToggleMember->node->Find("goChecked")->SetActive(chosen == MemberRole::Member);
    ToggleVicePresident->node->Find("goChecked")->SetActive(chosen == MemberRole::VicePresident);
    TogglePresident->node->Find("goChecked")->SetActive(chosen == MemberRole::President);
}

} // namespace velmora
