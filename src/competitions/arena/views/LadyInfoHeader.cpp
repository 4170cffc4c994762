/*
 * Fills a lady's header, or dims and blanks it when given null. Set keeps its own copy of the
 * data, which a later press uses to open her profile, so the caller's object may go away after the
 * call.
 */
#include "competitions/arena/views/LadyInfoHeader.h"

#include "base/Unicode.h"

#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

// An id of "0" stands for nobody, just as an empty one does.
bool IsSomeone(const std::string& id) {
    return !id.empty() && id != "0";
}

} // namespace

REGISTER_COMPONENT(LadyInfoHeader);

void LadyInfoHeader::OnCreate() {
    button->onClick.Connect(this, &LadyInfoHeader::OnPressHeader);
}

void LadyInfoHeader::Set(const DuelLadyData* ladyData) {
    if (!ladyData) {
        // Forgetting the last lady keeps a press on the empty header from opening her profile.
        currentLadyData.reset();
        return SetAsEmpty();
    }
    currentLadyData = *ladyData;
    const DuelLadyData& lady = *currentLadyData;
    cgBackground->SetAlpha(1);
    txtName->SetText(lady.ladyName);
    txtLevel->SetText(std::to_string(lady.ladyLevel));

    goGuildContainer->SetActive(!lady.guildName.empty());
    if (!lady.guildName.empty()) txtGuild->SetText(lady.guildName);
    goGuildLogo->SetActive(lady.isInGuild);
    if (lady.isInGuild) smallGuildLogoFitter->Show(lady.guildBackground, lady.guildForeground);
    goAvatarContainer->SetActive(!lady.ladyAvatarUrl.empty());
    if (!lady.ladyAvatarUrl.empty()) rawImgAvatar->Load(lady.ladyAvatarUrl);

    // Reads the activity set just above, so it has to come after those lines. With no guild name,
    // logo or avatar, one big label takes over: level 12 "Mia" reads "Mia (12)".
    const bool isBig = !goGuildContainer->IsActive() && !goGuildLogo->IsActive() && !goAvatarContainer->IsActive();
    txtNameBig->SetActive(isBig);
    txtName->SetActive(!isBig);
    txtLevel->SetActive(!isBig);
    // The label orders the name and the level in the language's direction.
    txtNameBig->SetDirection(Label::Direction::Language);
    if (isBig) txtNameBig->SetText(Isolated(lady.ladyName) + " (" + std::to_string(lady.ladyLevel) + ")");
}

void LadyInfoHeader::SetAsEmpty() {
    cgBackground->SetAlpha(0.5f);
    txtName->SetText("");
    txtLevel->SetText("");
    // An earlier lady may have left the big label in place of this pair.
    txtName->SetActive(true);
    txtLevel->SetActive(true);
    goGuildContainer->SetActive(false);
    goGuildLogo->SetActive(false);
    goAvatarContainer->SetActive(false);
    txtNameBig->SetActive(false);
}

// A look other than Win or Loss turns both backgrounds off.
void LadyInfoHeader::SetBackground(Look look) {
    goBackgroundWin->SetActive(look == Look::Win);
    goBackgroundLoss->SetActive(look == Look::Loss);
}

void LadyInfoHeader::OnPressHeader() {
    // Both ids must name someone, though the profile is opened by the lady's id alone.
    if (!currentLadyData || !IsSomeone(currentLadyData->ladyId) || !IsSomeone(currentLadyData->playerId)) return;
    GUIManager::instance->OpenProfileByLadyId(currentLadyData->ladyId);
}

} // namespace velmora
