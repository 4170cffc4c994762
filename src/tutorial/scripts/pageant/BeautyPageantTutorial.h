#pragma once

#include <string>

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace velmora {

class BeautyPageant;
class Tutorial;
class BeautyPageantJudge;
class BeautyPageantScrollerCellView;
class BeautyPageantScrollerPanel;

/// The pageant's chapter of the first play: two duels judged, a first duel entered, its reward collected from the
/// history and the duel reviewed. Each step leads her to the pageant from wherever she is; the pageant's own requests
/// carry the tutorial's marks, so the steps report nothing themselves.
class BeautyPageantTutorial : public Component {
public:
    Routine StepJudge(Action onFinish);
    Routine StepCompete(Action onFinish);
    Routine StepCollectReward(Action onFinish);
    Routine StepReviewDuel(Action onFinish);

    /// Runs the four steps one after the other, for a developer who wants to see them without the server's list.
    void StartTutorial();

    /// The cell of the newest duel of the history, the one the guide points into; null while there is none.
    static BeautyPageantScrollerCellView* FirstCell(const BeautyPageantScrollerPanel& scroller);

    /// What the open history shows: her duels, none after the pageant's answer, or none for want of an answer.
    enum class History { Listed, Empty, Unanswered };
    static History HistoryOf(const BeautyPageant* pageant, const BeautyPageantScrollerPanel& scroller);

    /// Keeps the bubbles clear of the day's theme, her passes, the judged duel's name plates and the ladies' heads.
    static void KeepTooltipsClearOfStage(Tutorial& overlay, const BeautyPageant& pageant);
    static void KeepTooltipsClearOfJudged(Tutorial& overlay, const BeautyPageant& pageant);
    /// The stage, and her own duel as it waits for its judges: its ladies whole and what it waits for.
    static void KeepTooltipsClearOfOwnDuel(Tutorial& overlay, const BeautyPageant& pageant);

    Ref<BeautyPageant> beautyPageant;
    Ref<BeautyPageantJudge> beautyPageantJudge;
    Ref<BeautyPageantScrollerPanel> beautyPageantScroller;
    bool isStepActive = false;

private:
    enum class Kind { Judge, Compete, CollectReward, ReviewDuel };

    /// The frame of every step: one at a time, its parts, and the finish action.
    Routine RunStep(Kind kind, Action onFinish);
    Routine RunAllSteps();

    Routine FindReferences();
    Routine SendToBeautyPageantIfNeeded();
    Routine FooterStage();
    Routine CityStage();
    Routine HandleJudgings();
    Routine Judge(Ref<Node> judgeButton, std::string firstMessage, std::string secondMessage, float handOffsetX);
    /// The hand's offset, in world units, that puts its fingertip near a button's trailing end.
    static float AtTrailingEnd(const Node& button);
    Routine GoBackFromJudging();
    Routine Compete();
    Routine SendToCity();
    Routine OpenPageantsScroller();
    Routine CollectReward();
    Routine ReviewDuel();
    Routine SendToCityAfterReview();
    /// Opens the history until it shows what the pageant's answer holds.
    Routine OpenHistory();
    /// Waits, with everything blocked, until the history lists a cell or shows that it has none; `history` tells.
    Routine WaitForCells();

    bool isOkPressed = false;
    History history = History::Unanswered;
};

} // namespace velmora
