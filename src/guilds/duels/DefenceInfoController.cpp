#include "guilds/duels/DefenceInfoController.h"

#include "core/state/StaticData.h"
#include "core/text/Utilities.h"
#include "guilds/hub/GuildMenuController.h"
#include "guilds/hub/GuildsController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(DefenceInfoController);

void DefenceInfoController::OnCreate() {
    btnVisit->onClick.Connect(this, &DefenceInfoController::OnClickGoToOtherGuild);
}

void DefenceInfoController::BindData(Ref<GuildsController> hub) {
    guildsController = hub;
    const GuildData& club = hub->guildData;
    const BasicGuildInfo& challenger = club.attackingGuild;
    txtAttackingGuildFame->SetText(Utilities::FormatNumbers(challenger.fame, true, false));
    txtAttackingGuildLevel->SetText(std::to_string(challenger.level));
    txtAttackingGuildMembers->SetText(std::to_string(challenger.membersCount) + "/" +
                                      std::to_string(challenger.hospitalityStat));
    txtAttackingGuildAverageLevel->SetText(std::to_string(challenger.averageMemberLevel));
    if (!club.isADefenceActive || club.timeLeftToTheDefence < 1) {
        goDefenceTimeRemaining->SetActive(false);
        return;
    }
    goDefenceTimeRemaining->SetActive(true);
    if (!timeLeftToDefenceHelper->IsCounting())
        timeLeftToDefenceHelper->StartCountdown(club.timeLeftToTheDefence, this,
                                                {this, &DefenceInfoController::OnTimerFinish});
    if (!timeLeftToDefence->IsCounting()) timeLeftToDefence->StartCountdown(club.timeLeftToTheDefence);
}

void DefenceInfoController::OnTimerFinish() {
    goDefenceTimeRemaining->SetActive(false);
    if (!guildsController) return;
    GuildData& club = guildsController->guildData;
    club.isADefenceActive = false;
    club.timeLeftToTheDefence = 0;
    club.isDuelActive = club.isAnAttackActive;
    guildsController->guildMenuController->Refresh();
}

void DefenceInfoController::Open() {
    Refresh();
    popupController->Show();
}

void DefenceInfoController::Refresh() {
    if (!guildsController) return;
    const GuildData& club = guildsController->guildData;
    if (!club.isADefenceActive || isViewLoaded) return;
    guildLogo->Show(club.attackingGuild.guildLogoBig, club.attackingGuild.guildLogoSmall);
    enemyName->SetText(club.attackingGuild.name);
    isViewLoaded = true;
}

void DefenceInfoController::OnClickGoToOtherGuild() {
    if (!guildsController) return;
    StaticData.loadMyGuild = false;
    StaticData.enemyGuildId = guildsController->guildData.attackingGuild.id;
    GUIManager::instance->TransitionToNextScene("Guilds", true);
}

} // namespace velmora
