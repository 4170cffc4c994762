#pragma once

#include <array>

#include "competitions/arena/DuelStatView.h"
#include "competitions/arena/records/DuelPopularityData.h"
#include "core/state/records/PopularityNotifications.h"
#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "store/boosters/PopularityBoostersController.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// The arena's opening panel: her six stats against the average of her level, their boosters, the warning when she
/// is weak, her car's boost, what a duel costs and the challenge button.
class DuelStats : public Component {
public:
    void Show();
    void Hide();
    void ShowButtons();
    void HideButtons();
    void UpdateDuelStats(const DuelPopularityData& duelPopularityData);
    void RefreshDuelStatsPanel();

    void OnDuelStatPress(DuelStatView& statView);
    void OnBoosterStatPress(Ref<Node> target);
    void OnCarBoosterPress(Ref<Node> target);
    void OnStatWarningPress(Ref<Node> target);
    /// Her stats after the popularity panel closed: its totals at once, and then the standing from the server.
    void OnPopularityStatsChanged(const PopularityStatsTable& stats);

    /// The stats may have changed; the arena asks for her standing again.
    Action OnStatsChanged;
    std::optional<DuelPopularityData> CurrentPopularityData;

    PIECE(Button, btnChallenge);
    PIECE(Button, btnPopularity);
    PIECE(Button, btnBoosters);
    PIECE(Button, goCarBoosterIcon);
    PIECE(Button, imgStatWarning);
    std::string leftBoosterType;
    std::string leftBoosterAmount;
    std::string rightBoosterType;
    std::string rightBoosterAmount;

private:
    void OnCreate() override;
    std::array<Ref<DuelStatView>, 6> StatViews() const;
    void ShowTooltip(Ref<Node> anchor, const std::string& tag);
    Routine ListenForVipShopBoosters();
    Routine StartWarningAnim();
    void SetWarningLook(Color sign, Color glow);

    OPTIONAL_PIECE(TooltipController, tooltipController);
    PIECE(DuelStatView, statStyle);
    PIECE(DuelStatView, statCreativity);
    PIECE(DuelStatView, statDevotion);
    PIECE(DuelStatView, statBeauty);
    PIECE(DuelStatView, statGenerosity);
    PIECE(DuelStatView, statLoyalty);
    PIECE(Image, imgStatWarningSign);
    PIECE(Image, imgStatWarningGlow);
    PIECES(Label, txtDuelCost);
    PIECE(Label, txtChallengeButton);
    PIECE(Group, cgPanel);
    PIECE(Node, cgButtons);
    PIECE(Animator, animatorStats);
    PIECES(Node, goPromoLabels);
    PROPERTY(Color, colorLowerAlpha, Color{1, 1, 1, 0.75f});
    /// The colours of the sign and its glow, which the blink dims.
    PROPERTY(Color, warningTint, Color::White());
    PROPERTY(Color, glowTint, Color::White());

    Transitions transitions;
    RoutineHandle lowStatsWarningSignCoroutine;
    RoutineHandle boostersListener;
};

} // namespace velmora
