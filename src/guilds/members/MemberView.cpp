#include "guilds/members/MemberView.h"

#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(MemberView);

std::string MemberFaces::RoleText(MemberRole role) {
    return Translate("guild_member_info_position_" + std::to_string(static_cast<int>(role)));
}

void MemberView::OnCreate() {
    btnOptions->onClick.Connect(this, [this] { onOptions(this); });
}

void MemberView::BindData(const MemberData& data, const GuildData& guildData, int position) {
    memberData = data;
    node->name = data.ladyId;
    // The picture follows the row: one that comes for the member it showed before is dropped.
    avatar->Load(data.imageUrl);
    onlineStatus->Set(data.isOnline);
    txtLevel->SetText(std::to_string(data.level));
    // The lists of a duel and of the album are in an order of their own, and number nobody.
    txtPosition->node->Parent()->SetActive(position > 0);
    txtPosition->SetText(std::to_string(position));
    txtName->SetText(data.name);
    goRole->SetActive(data.role != MemberRole::None);
    txtRole->SetText(MemberFaces::RoleText(data.role));
    const bool isPresident = data.role == MemberRole::President;
    goCrown->SetActive(isPresident);
    txtRole->SetColor(isPresident ? PresidentRoleColor : DefaultRoleColor);
    txtRole->SetWeight(isPresident ? 700 : 400);
    goSeparator->SetActive(position != static_cast<int>(guildData.members.size()));
    if (goParticipation) goParticipation->SetActive(data.isParticipating);
    if (goPhotos) goPhotos->SetActive(data.photosAdded > 0);
    if (txtPhotos) txtPhotos->SetText(std::to_string(data.photosAdded));
}

void MemberView::OpenMemberProfile() {
    if (!memberData.ladyId.empty()) GUIManager::instance->OpenProfileByLadyId(memberData.ladyId);
}

void MemberView::ChangeRole(MemberRole newRole) {
    memberData.role = newRole;
}

} // namespace velmora
