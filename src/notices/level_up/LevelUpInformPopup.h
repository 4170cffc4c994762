#pragma once

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/indicators/RewardChip.h"
#include "ui_kit/texts/RollingNumberEffect.h"

namespace velmora {

/// Celebrates a new level, with what it pays and what it opens.
class LevelUpInformPopup : public Component, public Receiver<ServerNotice> {
public:
    void Receive(const ServerNotice& notice) override { Show(notice.data); }
    /// Throws when the notice is malformed; what was filled by then shows, and can be closed.
    void Show(const Json& informPopupData);
    /// Too early it does nothing, and during the celebration it skips to its end.
    void OnPressCloseButton();
    void Hide();

    /// What the tutorial points at.
    PIECE(Node, rectCloseButton);
    /// The button comes in last, at the celebration's end, or at once when a tap skips it.
    bool IsButtonIn() const { return rectCloseButton->Parent()->Scale().x >= 0.99f; }
    /// The level, its rewards and the button, which the tutorial's bubble keeps clear of.
    Node* Contents() const { return txtDescription->node->Parent(); }

private:
    void OnCreate() override;

    void ShowEnergy(int pageantEnergy, int arenaEnergy);
    void ShowUnlocks(const std::vector<std::string>& names);
    void OnAnimationRewardsUpdate();
    void OnAnimationTriggerUnlocks() { unlocksFading = StartRoutine(FadeInUnlocks()); }
    /// Ends the animation, shows every unlock at once and rolls the pay to its end.
    void SkipCelebration();
    Routine FadeInUnlocks();
    void OnHidden();

    PIECE(Group, group);
    PIECE(Animator, celebration);
    PIECE(Label, txtLevel);
    PIECE(Label, txtDescription);
    PIECE(RollingNumberEffect, dollarsRoll);
    PIECE(Node, plusSign);
    PIECE(Node, energyGroup);
    PIECE(RewardChip, arenaEnergyBox);
    PIECE(RewardChip, pageantEnergyBox);
    PIECE(Node, unlockContainer);
    PIECES(Node, particles);
    PIECES(Button, btnClose);
    PROPERTY(float, closeDelay, 3);
    PROPERTY(float, delayBetweenUnlockFadeIn, 0.1f);
    PROPERTY(std::string, fanfare, "Sounds/LevelUp");

    Transitions transitions;
    std::vector<Ref<Group>> unlockViews;
    RoutineHandle unlocksFading;
    int newLevel = 1;
    int dollarsReward = 0;
    std::string energyWarningText;
    double popupOpenTime = 0;
    bool hidingInProgress = false;
};

} // namespace velmora
