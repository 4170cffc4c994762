#pragma once

#include <array>
#include <vector>

#include "avatar/models/ModelController.h"
#include "competitions/arena/DuelCameraEffect.h"
#include "competitions/arena/DuelStats.h"
#include "competitions/arena/records/DuelData.h"
#include "competitions/arena/views/VersusHeaderPanel.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/rewards/RewardElement.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// The arena's duel view: it plays back a duel that the server has decided, round by round with the winning values
/// lit and a star for each round, and then pays its rewards. A skip jumps to the end.
class DuelController : public Component {
public:
    // Called by the arena.
    void SetAndStartChallenge(const Json& rewardsData, const Json& roundsData, int winner, const std::string& leftName,
                              const std::string& rightName);
    void SetBoosters(bool isLeftBoosterActive, bool isRightBoosterActive);
    void SetCarBoosters(bool isLeftCarBoosterActive, bool isRightCarBoosterActive);
    static void ParseUpdatedPlayerResource(const Json& playerResourcesData);
    void ShowSearchAgain();
    void HideRewardPanel();
    void MoveCurrentLadyToShownPosition();
    void MoveLadiesToHiddenPosition();

    // Buttons.
    void OnSkipButtonClick();
    void OnBackToSearchClicked();
    void OnFindAnotherClicked();
    void OnPlayerConnectionsClicked();

    // Events of the duel's clips.
    void OnAnimationBeginDuel();
    void OnAnimationDuelRound();
    void OnAnimationDuelNumbers();
    void OnAnimationRoundFinish();
    void OnAnimationDuelFinish();
    void OnAnimationDuelEnd();

    // The rewards.
    void SetRewards(const Json& rewards);
    void ShowRewardPanel();
    void OnEmeraldDustRewardPress();
    void OnEmeraldDustAdFinish(bool success);
    void UpdateInformPopups();
    /// Every row that the duel paid has sent its reward on its way, and what flew to the header has landed.
    bool AreRewardsLanded() const;

    /// The arena finds another opponent, goes back to its opening screen, or has a duel played through.
    Signal<> onFindAnother;
    Signal<> onBackToSearch;
    Signal<> onDuelFinished;

    /// Empty until the first challenge's answer.
    DuelData duelData;
    int currentRound = 0;
    /// From the start of the rounds until the duel's clip has ended.
    bool IsDuelActive = false;
    /// The reward flights refresh the header and ask for the server's next notice; the tutorial pauses that.
    bool IsCheckingInformPopups = true;
    int dustCurrent = 0;
    int dustNew = 0;
    std::vector<Ref<Node>> instantiatedStars;

    /// Both ladies, on the stage or hidden beside it: the result shows the winner alone.
    std::array<const Node*, 2> Ladies() const { return {trLeftLady.Get(), trRightLady.Get()}; }

    PIECE(Node, goDuelComplete);
    PIECE(Node, goWinnerHeader);
    PIECE(Node, goDrawHeader);
    PIECE(Button, goSkipDuel);
    PIECE(Node, goSearchAgain);
    PIECE(Button, btnFindAnother);
    PIECE(Button, btnBack);
    PIECE(Button, btnConnections);
    PIECE(Button, btnPopularity);
    PIECE(Button, btnBoosters);
    PIECE(Node, goLeftStarsParent);
    PIECE(Node, goRightStarsParent);
    PIECE(Node, starWinPosition);
    PIECE(Node, cgRewardPanel);
    PIECE(Node, trRewardsContainer);
    PIECE(RewardElement, rewardExperience);
    PIECE(RewardElement, rewardEmeralds);
    PIECE(RewardElement, rewardEmeraldDust);
    PIECE(RewardElement, rewardEventCurrency);
    PIECE(RewardElement, rewardBattlePass);

private:
    void OnCreate() override;

    Routine WaitForImagesAndStartDuel();
    void StartDuel();
    void PrepareForDuel();
    void ResetStatsTextColorAndGreenLight();
    void SetRoundNumber();
    void SetStats();
    void LoadNextAnimation();
    Routine AnimateEndRoundHighlights();
    void PlayRewardStarAnimation(int roundWinner);
    Ref<Node> AddStar(bool isLeft);
    void RewardStarAnimation(Ref<Node> reward, Vec2 targetPosition, Vec2 rewardStartPosition, float showDuration,
                             float movementDuraton, float targetScaleDuration, float wiggleDuration);
    void SkipToDuelEnd();
    void UpdateRemainingStars();
    void UpdateWinObjectsOnScene();
    void MoveLadiesToDuelPosition();
    void MoveLadiesToShownPosition();
    void MoveStarsToWinPosition();
    void MoveWinnerLadyToWinPosition();
    void ShowDuelResultPanel();
    void MoveLady(Ref<Node> lady, Ref<Node> place);
    void SetStatLight(int slot, bool isLeft, bool isLit);

    // Rewards
    void SetExpReward(const Json& rewards);
    void SetEmeraldsReward(const Json& rewards);
    void SetDustReward(const Json& rewards);
    Routine RollDust(int reached);
    void SetEventCurrencyReward(const Json& rewards);
    void SetBattlePassReward(const Json& rewards);
    void ShowDustTooltip();
    void ShowEventCurrencyTooltip(const std::string& description);
    Routine WaitForRewardsToClose(int increaseAmount);
    static Vec2 CurrencyPosition(const RewardElement& row) { return row.imgCurrency->node->WorldPosition(); }

    PIECE(VersusHeaderPanel, duelHeader);
    PIECE(DuelStats, duelStats);
    PIECE(DuelCameraEffect, duelCameraEffect);
    PIECE(Animator, duelAnimator);
    PIECE(TooltipController, tooltipController);
    PIECE(ModelController, appearanceLeft);
    PIECE(ModelController, appearanceRight);
    PIECES(Image, popularityStatIcon);
    PIECES(Label, txtLeftStats);
    PIECES(Label, txtRightStats);
    PIECES(Node, goLefttGreenLights);
    PIECES(Node, goRightGreenLights);
    PIECE(Node, goLeftBooster);
    PIECE(Node, goRightBooster);
    PIECE(Node, goLeftCarBooster);
    PIECE(Node, goRightCarBooster);
    PIECE(Node, rewardStarPrefab);
    PIECE(Node, rewardStarStartPosition);
    PIECES(Node, trLeftStarPositions);
    PIECES(Node, trRightStarPositions);
    PIECE(Node, trLeftStarsContainerPosition);
    PIECE(Node, trRightStarsContainerPosition);
    PIECE(Node, trLeftLady);
    PIECE(Node, trRightLady);
    PIECE(Node, trLeftHiddenPosition);
    PIECE(Node, trLeftShownPosition);
    PIECE(Node, trLeftDuelPosition);
    PIECE(Node, trRightHiddenPosition);
    PIECE(Node, trRightShownPosition);
    PIECE(Node, trRightDuelPosition);
    PIECE(Node, trWinPosition);
    PIECE(Node, trCurrentPosition);
    PIECE(Node, goEmeraldDustTooltipInfo);
    PIECE(Label, txtFindAnotherCost);
    PROPERTY(float, ladiesMovementDuration, 0.23f);
    PROPERTY(float, duelStartDelay, 0);
    PROPERTY(std::string, audioRoundAnimation, "Sounds/Whoosh");
    PROPERTY(std::string, audioNumbersAnimation, "Sounds/Count");
    PROPERTY(std::string, audioStatisticsAnimation, "Sounds/Sparkle");
    PROPERTY(Color, defaultTextColor, Color::FromBytes(114, 30, 122));
    PROPERTY(Color, whiteTextColor, Color::White());

    Transitions transitions;
    /// `StartDuel` has run for the duel that is shown, so its stars are those of this duel.
    bool hasDuelStarted = false;
};

} // namespace velmora
