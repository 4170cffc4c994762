/*
 * Swaps the arena's search button for the two boss buttons after a boss duel.
 * `EventBossController::SendFight` raises `isDuelBossEvent` before it leaves for the arena, and
 * `CheckObjects` uses it up there. A further fight goes through the same `SendFight`.
 */
#include "events/prize_games/boss/EventBossArena.h"

#include "events/prize_games/boss/EventBossController.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(EventBossArena);

namespace {

Button* FindButton(const Node& arena, std::string_view path) {
    Node* found = arena.Find(path);
    return found ? found->Get<Button>() : nullptr;
}

} // namespace

void EventBossArena::OnCreate() {
    const Node* arena = node->Parent();
    if (!arena) return;
    defaultSearchButton = arena->Find("goSearchAgain/defaultSearchButton");
    bossBackButton = FindButton(*arena, "goSearchAgain/bossBackButton");
    bossFightAgainButton = FindButton(*arena, "goSearchAgain/bossFightAgainButton");
    if (!defaultSearchButton || !bossBackButton || !bossFightAgainButton) return;
    bossBackButton->onClick.Connect(this, &EventBossArena::OnClickBossBackButton);
    bossFightAgainButton->onClick.Connect(this, &EventBossArena::OnClickFightBossAgainButton);
}

void EventBossArena::CheckObjects() {
    isButtonClicked.Release();
    // The exchange reads and clears the flag in one step, and comes first so that it is cleared
    // even without a search button. The next call without a new boss duel then leaves the buttons
    // as they are.
    if (!std::exchange(isDuelBossEvent, false) || !defaultSearchButton) return;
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
    // `checksLevel` stays false here, unlike in the boss scene.
    EventBossController::SendFight(*this, isButtonClicked);
}

} // namespace velmora
