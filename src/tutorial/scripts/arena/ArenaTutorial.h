#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "tutorial/overlay/HandType.h"

namespace velmora {

class Arena;
class DuelController;
class NotEnoughEnergyPanel;
class PopularityBoosterView;

/// The arena's chapter of the first play: the first win, a dollar booster of each stat bought and used, duels up to
/// level 3 and until the energy is spent, and home. Each step leads her to the arena from wherever she is.
class ArenaTutorial : public Component {
public:
    Routine StepFirstWin(Action onFinish);
    Routine StepBuyAndConsumeBoosterStyle(Action onFinish);
    Routine StepBuyAndConsumeBoosterCreativity(Action onFinish);
    Routine StepBuyAndConsumeBoosterDevotion(Action onFinish);
    Routine StepBuyAndConsumeBoosterBeauty(Action onFinish);
    Routine StepBuyAndConsumeBoosterGenerosity(Action onFinish);
    Routine StepBuyAndConsumeBoosterLoyalty(Action onFinish);
    Routine StepReachLevelThree(Action onFinish);
    Routine StepSpendTheEnergy(Action onFinish);

    /// Runs the nine steps one after the other, for a developer who wants to see them without the server's list.
    void StartTutorial();

    /// Seconds that the first win waits for a level-up notice once the server has answered.
    static constexpr float kLevelUpPatience = 5;

    /// The last dollar-priced row named `name`, once the rows sold otherwise are hidden; null when there is none.
    static PopularityBoosterView* ShowDollarRowsAndFind(Node& rows, const std::string& name);
    /// Every reward of the duel's result has come in, and the season's chest that takes her keys stands in its place.
    static bool AreRewardsIn(const DuelController& duel);
    /// The first win's level-up notice is still to come: the notice has not opened, and the win raised her level.
    static bool IsLevelUpToCome(bool isNoticeOpen, int levelBeforeDuel, int level);
    /// The energy step has no duel left to wait for: no energy, no duel and no result to continue from.
    static bool HasNothingToSpend(int energy, bool isDuelActive, bool isResultShown);

    Ref<Arena> arena;
    Ref<DuelController> duelController;
    bool isStepActive = false;

private:
    /// While a duel of a step plays, the blocker holds her to watching it.
    void OnFrame() override;

    /// The frame of every step: one at a time, the way to the arena, the body, and the finish action.
    Routine RunStep(Routine body, Action onFinish, bool isFirstWin = false);
    Routine RunAllSteps();

    Routine FindReferences();
    Routine SendToArenaIfNeeded();
    /// The city's scroll to the arena, and the hand on its building until she leaves the city.
    Routine LeadThroughCity();
    Routine Challenge();
    Routine ShowRewards();
    Routine ShowExp();
    Routine ShowEmeralds();
    Routine Explain(std::string tag, Ref<Node> target, bool isBlockedFirst);
    Routine WaitForLevelUp(std::string tooltip, bool checkForInformPopup);
    Routine OpenBoosters();
    Routine BuyAndConsumeBooster(std::string name, float scrollerVerticalPosition);
    Routine ClosePopularityPanel();
    Routine ContinueChallengingToReachLevelThree();
    Routine ContinueChallengingToSpendEnergy();
    Routine EmeraldsIntro();
    /// Leaves the offer of a refill to her; `isExplained`: with the words of her last energy beside it, until read.
    Routine AnswerRefillOffer(bool isExplained);
    Routine PointPastOffer(Ref<NotEnoughEnergyPanel> offer);
    void ShowOutOfEnergy();
    static Routine UntilStill(Ref<Node> node);

    Routine FirstWinBody();
    Routine BoosterBody(std::string name, float scrollerVerticalPosition, bool closesPanel);
    Routine SpendTheEnergyBody();

    void GuideOn(Node* target, HandType handType);
    /// The same, unless the hand is there already, so that it does not glide in again every frame.
    void KeepGuidingOn(Node* target, HandType handType);
    /// Until her tap, the tooltip stays and the hand keeps to the challenge button that shows.
    Routine ReadWhileFollowingChallenge(HandType handType);
    /// Keeps the hand on whichever challenge button the arena shows, between duels and on their results.
    void FollowChallengeButton(HandType handType);
    void ShineChallengeButtons(bool isShining);
    /// The words that go with the hand in a booster's entry, beside the entry rather than over it.
    void SayForBooster(const std::string& tag, const Node& entry);
    void KeepTooltipsClearOfDuel();
    void KeepTooltipsClearOfResult();
    /// The hand's offset that puts its fingertip on a button beside its word rather than on it.
    static Vec2 BesideTheWord(const Node& button);
    bool IsLevelUpOpen() const;

    Node* guided = nullptr;
    /// What the words beside a booster's entry say now, so that they are not shown anew every frame.
    std::string boosterWords;
    bool isOkPressed = false;
    bool isRecapClosed = false;
    bool isRefillOffered = false;
    /// The words of her last energy stand, until her Ok or a refill.
    bool isOutOfEnergyTold = false;
    bool wasLevelThreeAtStart = false;
    /// Her level as she challenges for her first win: a win that leaves it has no level-up notice to wait for.
    int levelBeforeDuel = 0;
    /// Set once the server has answered the request for the notice that the first win should have raised.
    bool isNoticeAnswered = false;
};

} // namespace velmora
