#include "events/prize_games/boss/EventBossArena.h"

#include "events/prize_games/boss/EventBossController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(EventBossArena);

void EventBossArena::OnCreate() {
    bossBackButton->onClick.Connect(this, &EventBossArena::OnClickBossBackButton);
    bossFightAgainButton->onClick.Connect(this, &EventBossArena::OnClickFightBossAgainButton);
}

void EventBossArena::CheckObjects() {
    isButtonClicked.Release();
    if (!std::exchange(isDuelBossEvent, false)) return;
    defaultSearchButton->SetActive(false);
    bossBackButton->SetActive(true);
    bossFightAgainButton->SetActive(true);
}

void EventBossArena::OnClickBossBackButton() {
    if (isButtonClicked) return;
    isButtonClicked.Set();
    GUIManager::instance->TransitionToNextScene("EventBoss", true);
}

void EventBossArena::OnClickFightBossAgainButton() {
    if (isButtonClicked) return;
    EventBossController::SendFight(*this, isButtonClicked);
}

} // namespace velmora
