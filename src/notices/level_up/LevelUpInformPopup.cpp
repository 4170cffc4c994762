/*
 * Presents a level-up in stages: Show reads the notice and fades the popup in, the end of that
 * fade starts the celebration, and the celebration's events drive what follows, such as the dollar
 * roll. A close tap skips a celebration still running and hides the popup once it is over. After
 * the fade-out, OnHidden removes the popup and returns control to the shell.
 */
#include "notices/level_up/LevelUpInformPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/ports/Signals.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "engine/time/Time.h"
#include "notices/level_up/LevelUnlocks.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

namespace {

/// The tutorial reaches this level before it has shown the arena.
constexpr int kTutorialLevel = 4;

// Levels up to 8 all count, then every fifth: 8, 10 and 15 are logged, 9 and 11 are not.
bool IsMilestone(int level) {
    return level < 9 || level % 5 == 0;
}

} // namespace

REGISTER_COMPONENT(LevelUpInformPopup);

void LevelUpInformPopup::OnCreate() {
    for (const Ref<Button>& button : btnClose) button->onClick.Connect(this, &LevelUpInformPopup::OnPressCloseButton);
    celebration->On("RewardsUpdate", this, &LevelUpInformPopup::OnAnimationRewardsUpdate);
    celebration->On("TriggerUnlocks", this, &LevelUpInformPopup::OnAnimationTriggerUnlocks);
}

void LevelUpInformPopup::Show(const Json& informPopupData) {
    popupOpenTime = Time::SinceStart();
    group->SetAlpha(0);
    transitions.FadeCanvasGroupIn(group, Transitions::kDuration, {this, [this] { celebration->SetTrigger("Start"); }});
    SoundManager::instance->PlayOneShot(fanfare);

    // Set before ShowEnergy, which reads it to decide on the arena box.
    newLevel = informPopupData.TryGetInt("level");
    txtLevel->SetText(std::to_string(newLevel));
    dollarsReward = informPopupData.At("dollars_won").AsInt();
    if (IsMilestone(newLevel)) AnalyticsManager::LogLevelUpEvent(newLevel);
    ShowEnergy(informPopupData.At("pageant_energy_won").AsInt(), informPopupData.At("arena_energy_won").AsInt());
    ShowUnlocks(LevelUnlocks(informPopupData));

    ReadIfPresent(informPopupData, "should_ask_feedback", PlayerData.shouldShowRateUs);
    energyWarningText = informPopupData.TryGetString("energy_warning_message");
}

void LevelUpInformPopup::ShowEnergy(int pageantEnergy, int arenaEnergy) {
    if (pageantEnergy != 0) pageantEnergyBox->Show(std::to_string(pageantEnergy));
    // At level 4 with the tutorial enabled, the arena box is not shown even if arena energy was
    // won.
    const bool knowsArena = newLevel != kTutorialLevel || !TutorialData.isEnabled;
    if (arenaEnergy != 0 && knowsArena) arenaEnergyBox->Show(std::to_string(arenaEnergy));

    // By the boxes shown, not by the numbers: a plus sign before a hidden arena box alone would add nothing.
    const bool showsEnergy = pageantEnergyBox->IsActive() || arenaEnergyBox->IsActive();
    energyGroup->SetActive(showsEnergy);
    plusSign->SetActive(showsEnergy);
}

void LevelUpInformPopup::ShowUnlocks(const std::vector<std::string>& names) {
    unlockContainer->SetActive(!names.empty());
    txtDescription->SetTextTag(names.empty() ? "InformPopup_LevelUp_DescriptionWithoutUnlock"
                                             : "InformPopup_LevelUp_DescriptionWithUnlock");
    for (const std::string& name : names) {
        // The name must match a child of the container, as the result is used unchecked.
        const Ref view = unlockContainer->Find(name);
        view->SetActive(true);
        // Moving each view to the end makes the display follow the order of the names, whatever
        // their order in the template.
        view->SetAsLastSibling();
        unlockViews.emplace_back(view->Get<Group>());
    }
}

void LevelUpInformPopup::OnAnimationRewardsUpdate() {
    dollarsRoll->Reset();
    dollarsRoll->UpdateNumber(dollarsReward, 1);
}

Routine LevelUpInformPopup::FadeInUnlocks() {
    for (const Ref<Group>& view : unlockViews) {
        transitions.FadeCanvasGroupIn(view);
        // Spaces out the starts of the fades: the third view begins two delays after the first.
        co_await Seconds(delayBetweenUnlockFadeIn);
    }
}

void LevelUpInformPopup::OnPressCloseButton() {
    // A tap made just as the popup appears neither skips nor closes it.
    if (Time::SinceStart() - popupOpenTime < closeDelay) return;
    celebration->NormalisedTime() < 1 ? SkipCelebration() : Hide();
}

void LevelUpInformPopup::SkipCelebration() {
    celebration->JumpToEnd();
    // Left running, the routine would go on to start new fades on views that are already fully
    // shown.
    unlocksFading.Stop();
    for (const Ref<Group>& view : unlockViews) {
        // In place of a fade under way, which would otherwise go on from where it was.
        transitions.FadeCanvasGroup(view, 1, 1, 0);
        view->SetAlpha(1);
    }
    // The skip can come before the RewardsUpdate event, so the roll gets its target here as well.
    dollarsRoll->UpdateNumber(dollarsReward, 1);
}

void LevelUpInformPopup::Hide() {
    // A second tap during the fade-out would otherwise start another one.
    if (std::exchange(hidingInProgress, true)) return;
    GUIManager::instance->UpdatePlayerResources();
    for (const Ref<Node>& system : particles) system->SetActive(false);
    transitions.FadeCanvasGroupOut(group, Transitions::kDuration, {this, &LevelUpInformPopup::OnHidden});
}

void LevelUpInformPopup::OnHidden() {
    GUIManager& shell = *GUIManager::instance;
    // energyWarningText is still read below, so this call must not free the component at once.
    node->Destroy();
    shell.GetInformPopup();
    shell.CheckForOnLevelUpTutorial();
    if (!energyWarningText.empty()) shell.ShowErrorPopup(energyWarningText);
    Ports::onRatingMoment();
}

} // namespace velmora
