/*
 * Shows the challenger and counts down to the defence. BindData fills the card from the hub's
 * guild data and starts the timers; when the countdown ends, OnTimerFinish writes the finished
 * state back into that data and refreshes the menu.
 */
#include "guilds/duels/DefenceInfoController.h"

#include "core/state/StaticData.h"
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
    clubCard->Show(club.attackingGuild);
    // A defence that is inactive or has less than 1 left hides the countdown and starts no timer.
    if (!club.isADefenceActive || club.timeLeftToTheDefence < 1) {
        goDefenceTimeRemaining->SetActive(false);
        return;
    }
    goDefenceTimeRemaining->SetActive(true);
    // BindData may run again during a countdown; a timer that is already counting is left alone.
    // This one alone carries the finish callback, so OnTimerFinish is not called twice.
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
    // The duel state now rests on the club's own attack: it stays active if one is still
    // announced.
    club.isDuelActive = club.isAnAttackActive;
    guildsController->guildMenuController->Refresh();
}

void DefenceInfoController::Open() {
    popupController->Show();
}

void DefenceInfoController::OnClickGoToOtherGuild() {
    if (!guildsController) return;
    StaticData.loadMyGuild = false;
    StaticData.enemyGuildId = guildsController->guildData.attackingGuild.id;
    GUIManager::instance->TransitionToNextScene("Guilds", true);
}

} // namespace velmora
