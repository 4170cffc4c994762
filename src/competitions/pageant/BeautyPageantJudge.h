#pragma once

#include <map>
#include <optional>
#include <string>

#include "competitions/arena/views/VersusHeaderPanel.h"
#include "competitions/pageant/records/BeautyPageantData.h"
#include "competitions/pageant/views/BeautyPageantLadyView.h"
#include "competitions/pageant/views/WinLights.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/effects/repeating/PulseEffect.h"
#include "ui_kit/rewards/RewardElement.h"

namespace velmora {

class BeautyPageant;

/// The pageant's duel panel over the screen: it searches for a pair and judges it, shows her own duel while it waits
/// for an opponent or a judge, and shows the result after a vote or of a finished duel.
class BeautyPageantJudge : public Component {
public:
    // Openers: each shows the panel on this duel; a back action given is run once when she leaves by Back.
    void ShowJudging(BeautyPageantDataPtr data, Action onBack = {});
    void ShowWaitingOpponent(BeautyPageantDataPtr data, Action onBack = {});
    void ShowWaitingJudge(BeautyPageantDataPtr data, Action onBack = {});
    void ShowPreview(BeautyPageantDataPtr data, Action onBack = {});

    // Buttons.
    void OnPressBack();
    void OnPressCompeteAgain();
    void OnPressJudgeAgain();
    void OnPressLeftLady();
    void OnPressRightLady();
    void OnPressCollectReward();

    void SearchDuelRequest();
    void GetFakeDuelRequest();
    void ChooseDuelWinnerRequest(const std::string& duelId, const std::string& winnerId);
    void CheckDuelStatusRequest(const std::string& duelId);
    void ClaimRewardRequest(BeautyPageantDataPtr record);
    /// The answer of a vote on the shown pair.
    void OnChooseDuelWinnerRequestDone(const Json& answer) {
        OnChooseDuelWinnerRequestDone(answer, currentDuelData ? currentDuelData->duelId : "");
    }
    /// `votedDuelId` is the pair that she voted on, which she may have left by the time the answer comes.
    void OnChooseDuelWinnerRequestDone(const Json& answer, const std::string& votedDuelId);

    // The result.
    void SetRewards(int dollars, int experience, int emeralds, int keys, bool isJudging);
    void SetRewardElement(RewardElement& element, int amount, Action rewardAnimation);
    void PlayRewards();
    void OnFirstDollarParticleHit();
    static void ParseUpdatedPlayerResource(const Json& data);
    void DisplayLadyWinner(const BeautyPageantData& data);
    void DisplayHeaderWinner(const BeautyPageantData& data);
    void PlaceRibbonAt(float x);
    void StartButtonsReminder();
    void ResetButtonPulseEffect();

    std::optional<std::string> CurrentDuelId() const;
    int CurrentDuelStatus() const { return currentDuelData->status; }
    const BeautyPageantDataPtr& CurrentDuelData() const { return currentDuelData; }
    bool IsDuelActive() const { return currentDuelData && currentDuelData->isDuelActive; }
    bool IsOpen() const { return isOpen; }

    /// The shown duel, which the tutorial reads.
    BeautyPageantDataPtr currentDuelData;
    int judgingSearchAttemptCount = 0;
    /// The least pause between two status checks of one duel, so that a duel the server keeps at no time left is
    /// not asked about once a round trip.
    static constexpr double kStatusCheckPause = 5;

    PIECE(Node, goWaiting);
    PIECE(Node, goVersus);
    PIECE(Node, goRibbonWinner);
    PIECE(Button, goBackButton);
    PIECE(Button, goCompeteAgainButton);
    PIECE(Button, goJudgeAgainButton);
    PIECE(Button, goVoteButtonLeft);
    PIECE(Button, goVoteButtonRight);
    PIECE(Button, goCollectRewardButton);
    PIECE(Node, goRewardsPanel);
    PIECE(Node, goTimeout);
    PIECE(BeautyPageantLadyView, ladyViewLeft);
    PIECE(BeautyPageantLadyView, ladyViewRight);
    PIECE(WinLights, winLights);
    PIECE(VersusHeaderPanel, duelHeaderPanel);
    PIECE(RewardElement, rewardPass);
    PIECE(RewardElement, rewardDollars);
    PIECE(RewardElement, rewardExperience);
    PIECE(RewardElement, rewardEmeralds);
    PIECE(RewardElement, rewardBattlePass);
    PIECE(Label, txtTimeoutSeconds);

private:
    void OnCreate() override;
    void OnDisable() override;
    void Open(bool competing, BeautyPageantDataPtr data, Action onBack);
    void SetCurrentData(BeautyPageantDataPtr data);
    void FadeIn();
    void FadeOut();
    void ResetElements();
    void MovePasses(const Ref<Node>& target);
    void SetLadyView(const std::optional<DuelLadyData>& lady, BeautyPageantLadyView& view, const Ref<Node>& anchor);
    void LoadLadyModels(const BeautyPageantData& data);
    void MoveLadyView(BeautyPageantLadyView& view, const Ref<Node>& anchor);
    void DisplayHeader(const BeautyPageantData& data);
    void DisplayWaiting();
    void DisplayJudging();
    void ShowThemeLine(const char* tag);
    Routine WaitForLadiesToLoad(Action onFinish);
    void StartSilhouettes();
    void OnSearchDuelRequestDone(const Json& answer);
    void OnGetFakeDuelRequestDone(const Json& answer);
    void OnCheckDuelStatusRequestDone(const Json& answer);
    void OnClaimRewardRequestDone(const Json& answer, const BeautyPageantDataPtr& claimed);
    Routine HandleJudgingTimeout(BeautyPageantDataPtr record);
    Routine StartOrUpdateResultRoutine(BeautyPageantDataPtr record);
    Routine ButtonsReminderRoutine();
    bool ShowsDuel(const std::string& duelId) const { return currentDuelData && currentDuelData->duelId == duelId; }
    /// The panel still looks for a pair to judge: it is open, on no duel of hers and on no pair yet.
    bool IsSearchShown() const;
    /// A vote's answer that comes after she has left its pair.
    void TakeVoteRewardsElsewhere(const Json& answer);

    PIECE(BeautyPageant, beautyPageant);
    PIECE(Group, group);
    PIECE(Node, cgPasses);
    PIECE(Node, rectBadgesTop);
    PIECE(Node, rectBadgesLow);
    PIECE(PulseEffect, pulseCompeteAgain);
    PIECE(PulseEffect, pulseJudgeAgain);
    PIECE(PulseEffect, pulseCollectReward);
    PIECE(Label, txtDollarsRewardAmount);
    PIECE(Label, txtKeysRewardAmount);
    PIECE(Image, imgTimeoutFill);
    PIECE(Node, trRewardsContainer);
    PIECE(Node, trWinPositionLeft);
    PIECE(Node, trWinPositionRight);
    PIECE(Node, trLossPositionLeft);
    PIECE(Node, trLossPositionRight);
    PIECE(Node, trHiddenPositionLeft);
    PIECE(Node, trHiddenPositionRight);
    PIECE(Node, trDuelPositionLeft);
    PIECE(Node, trDuelPositionRight);
    PROPERTY(std::string, audioDuelFoundOpponent, "Sounds/Sparkle");
    PROPERTY(std::string, audioDuelJudgedWon, "Sounds/Win");

    Transitions transitions;
    Action onBackAction;
    bool isOpen = false;
    bool isCompeting = false;
    bool isWaiting = false;
    RoutineHandle delayedSearch;
    RoutineHandle judgingCountdown;
    RoutineHandle resultWait;
    RoutineHandle reminder;
    /// When each duel was last asked about, on the real-time clock.
    std::map<std::string, double> lastStatusCheck;
};

} // namespace velmora
