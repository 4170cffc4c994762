/*
 * Fills the plate from a profile and opens a profile at a tap. UpdateMainInfo also remembers whose
 * plate it is, and the tap on the plate relies on that id, while the profile button goes by the
 * player's own.
 */
#include "home/screen/LadyInfoPanel.h"

#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "core/state/records/ProfileData.h"
#include "core/text/Translation.h"
#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "shell/GUIManager.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

REGISTER_COMPONENT(LadyInfoPanel);

void LadyInfoPanel::OnCreate() {
    btnProfile->onClick.Connect(this, &LadyInfoPanel::OnProfileButtonPressed);
    btnLadyInfo->onClick.Connect(this, &LadyInfoPanel::OnLadyInfoPanelClick);
}

void LadyInfoPanel::UpdateMainInfo(const ProfileData& profile) {
    ladyId = profile.ladyId;
    btnLadyInfo->SetActive(true);
    Translation::SetText(txtLadyName, profile.ladyName);
    txtLadyLevel->SetText(std::to_string(profile.ladyLevel));
    ShowAvatar(profile.avatarUrl);
    ShowClub(profile);
}

// Apart from UpdateMainInfo so that a changed portrait can be shown without a whole new profile.
void LadyInfoPanel::ShowAvatar(const std::string& url) {
    rawImgAvatar->Load(url);
}

void LadyInfoPanel::ShowClub(const ProfileData& profile) {
    goClubRow->SetActive(profile.hasGuild);
    // Without a club the row is hidden, and its old name and logo may stay behind it.
    if (!profile.hasGuild) return;
    Translation::SetText(txtClubName, profile.guildName);
    clubLogo->Show(profile.guildLogoBig, profile.guildLogoSmall);
}

void LadyInfoPanel::OnProfileButtonPressed() {
    GUIManager::instance->OpenProfile({.ladyId = std::to_string(PlayerData.lady_id), .isAnimated = false});
}

void LadyInfoPanel::OnLadyInfoPanelClick() {
    // The id is empty until the first profile has come, and a tap before that does nothing.
    if (TutorialData.IsUnlocked("Profile") && !ladyId.empty()) GUIManager::instance->OpenProfile({.ladyId = ladyId});
}

} // namespace velmora
