#include "tutorial/scripts/pageant/BeautyPageantTutorial.h"

#include "base/Log.h"
#include "competitions/pageant/BeautyPageant.h"
#include "competitions/pageant/BeautyPageantJudge.h"
#include "competitions/pageant/BeautyPageantScrollerCellView.h"
#include "competitions/pageant/BeautyPageantScrollerPanel.h"
#include "competitions/pageant/views/BeautyPageantLadyView.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "engine/time/Time.h"
#include "home/city/City.h"
#include "home/pets/shop/PetShop.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/overlay/TutorialHand.h"
#include "tutorial/scripts/CityGuide.h"
#include "tutorial/scripts/TopPosition.h"
#include "tutorial/scripts/pets/PetsTutorial.h"

namespace velmora {
namespace {

Action Finish(Tutorial& t) {
    return {&t, &Tutorial::StartNextStep};
}

const bool added =
    TutorialScripts::Add(
        TutorialMainStep::BeautyPageantJudge,
        {"BeautyPageant_Judge_200057",
         [](Tutorial& t) { return t.Script(&Tutorial::beautyPageantTutorial).StepJudge(Finish(t)); }}) &&
    TutorialScripts::Add(
        TutorialMainStep::BeautyPageantCompete,
        {"BeautyPageant_Compete_200058",
         [](Tutorial& t) { return t.Script(&Tutorial::beautyPageantTutorial).StepCompete(Finish(t)); }}) &&
    TutorialScripts::Add(
        TutorialMainStep::BeautyPageantCollectReward,
        {"BP_CollectReward_200062",
         [](Tutorial& t) { return t.Script(&Tutorial::beautyPageantTutorial).StepCollectReward(Finish(t)); }}) &&
    TutorialScripts::Add(TutorialMainStep::BeautyPageantReviewDuel,
                         {"BP_ReviewDuel_200063", [](Tutorial& t) {
                              return t.Script(&Tutorial::beautyPageantTutorial).StepReviewDuel(Finish(t));
                          }});

/// The city's guide animation to the pageant.
constexpr float kCityGuideSeconds = 2.5f;
/// Where along a button the hand's fingertip lands, from its end, as a share of its width.
constexpr float kHandShareFromEnd = 0.1f;
/// How long the open history may go without her duels before the guide has the pageant asked for them again.
constexpr float kHistoryPatienceSeconds = 5;

Node* CityButton() {
    return GUIManager::instance->Footer->rectCityButton;
}

} // namespace

REGISTER_COMPONENT(BeautyPageantTutorial);

// The steps

Routine BeautyPageantTutorial::StepJudge(Action onFinish) {
    return RunStep(Kind::Judge, std::move(onFinish));
}

Routine BeautyPageantTutorial::StepCompete(Action onFinish) {
    return RunStep(Kind::Compete, std::move(onFinish));
}

Routine BeautyPageantTutorial::StepCollectReward(Action onFinish) {
    return RunStep(Kind::CollectReward, std::move(onFinish));
}

Routine BeautyPageantTutorial::StepReviewDuel(Action onFinish) {
    return RunStep(Kind::ReviewDuel, std::move(onFinish));
}

Routine BeautyPageantTutorial::RunStep(Kind kind, Action onFinish) {
    if (isStepActive) {
        Log::Error("Tutorial trying to start a BeautyPageantTutorial step while one is still active.");
        co_return;
    }
    isStepActive = true;
    switch (kind) {
        case Kind::Judge:
            co_await SendToBeautyPageantIfNeeded();
            co_await HandleJudgings();
            co_await GoBackFromJudging();
            break;
        case Kind::Compete:
            co_await SendToBeautyPageantIfNeeded();
            co_await Compete();
            co_await SendToCity();
            break;
        case Kind::CollectReward:
            Overlay().ShowBigTooltip(Translate("tutorial_pageant_collect_gotopageant"), GetTopPosition(410));
            co_await SendToBeautyPageantIfNeeded();
            co_await CollectReward();
            break;
        case Kind::ReviewDuel:
            co_await SendToBeautyPageantIfNeeded();
            co_await ReviewDuel();
            co_await SendToCityAfterReview();
            break;
    }
    isStepActive = false;
    if (onFinish) onFinish();
}

void BeautyPageantTutorial::StartTutorial() {
    StartRoutine(RunAllSteps());
}

Routine BeautyPageantTutorial::RunAllSteps() {
    co_await StepJudge({});
    co_await StepCompete({});
    co_await StepCollectReward({});
    co_await StepReviewDuel({});
    Log::Info("Tutorial finish");
    Overlay().blocker->Disable(0);
}

// The way to the pageant

Routine BeautyPageantTutorial::FindReferences() {
    while (!beautyPageant) {
        beautyPageant = FindAnywhere<BeautyPageant>();
        co_await NextFrame();
    }
    co_await EndOfFrame();
    if (!beautyPageant) co_return;
    beautyPageantJudge = beautyPageant->panelJudge;
    beautyPageantScroller = beautyPageant->panelScroller;
    // Her pageant in the first play is the guide's: no live updates of other duels come in between.
    beautyPageant->IsSocketConnectionEnabled = false;
    beautyPageant->IsTutorialActive = true;
}

Routine BeautyPageantTutorial::SendToBeautyPageantIfNeeded() {
    // A tap that slips through while a scene changes may take her elsewhere: the way starts again from there.
    while (CurrentScene() != "BeautyPageant") {
        if (CurrentScene() != "City") {
            if (CurrentScene() == "Home") {
                Overlay().BlockEverything();
                co_await Seconds(0.2);
            }
            co_await FooterStage();
            if (CurrentScene() != "City") continue;
        }
        co_await CityStage();
    }
    // The pageant's scene lies under the cover until it has loaded: the guide points into it once it shows.
    co_await WaitWhileCovered();
}

Routine BeautyPageantTutorial::FooterStage() {
    Tutorial& overlay = Overlay();
    const bool isAtPetShop = CurrentScene() == "PetShop";
    const char* tag = isAtPetShop ? "tutorial_petshop_gotopageant" : "tutorial_pageant_judge_gotocity";
    // Low, by the city button; in the pet shop that would lie over the bottom row's pets and their signs.
    constexpr Vec2 low{0, 310};
    const PetShop* shop = isAtPetShop ? FindAnywhere<PetShop>() : nullptr;
    overlay.ShowBigTooltip(Translate(tag), shop ? PetsTutorial::BetweenShelves(overlay, *shop, low) : low);
    overlay.ShowHand(CityButton(), HandType::RightHand);
    overlay.BlockAroundTarget(CityButton());
    const std::string from = CurrentScene();
    co_await Until([from] { return CurrentScene() != from; });
    overlay.HideAll();
    overlay.BlockEverything();
    co_await Until([] { return !IsShown(GUIManager::instance->splashScreen->node); });
}

Routine BeautyPageantTutorial::CityStage() {
    co_await PointAtCityBuilding([](City& city) { return city.beautyPageantAnimator->node; },
                                 [](City& city) { city.PlayGoToBeautyPageant(); }, kCityGuideSeconds);
}

// Judging

Routine BeautyPageantTutorial::HandleJudgings() {
    co_await FindReferences();
    while (TutorialData.beautyPageantCurrentJudgeProgress < TutorialData.beautyPageantRequiredJudgeTimes) {
        co_await FindReferences();
        // The judge panel stays open after a judged duel, with its judge-again button.
        if (IsShown(beautyPageantJudge->node))
            co_await Judge(beautyPageant->rectJudgeAgain, Translate("tutorial_pageant_judge_gojudge_again"),
                           Translate("tutorial_pageant_judge_pickcontestant_again"),
                           AtTrailingEnd(*beautyPageant->rectJudgeAgain));
        else
            co_await Judge(beautyPageant->rectJudgeButton, Translate("tutorial_pageant_judge_gojudge"),
                           Translate("tutorial_pageant_judge_pickcontestant"), 0);
    }
}

Routine BeautyPageantTutorial::Judge(Ref<Node> judgeButton, std::string firstMessage, std::string secondMessage,
                                     float handOffsetX) {
    Tutorial& overlay = Overlay();
    co_await FindReferences();
    const std::optional<std::string> initialDuelId = beautyPageantJudge->CurrentDuelId();
    const int initialPasses = PlayerData.beauty_pageant_pass;
    Ref<Node> button = std::move(judgeButton);

    overlay.HideTooltips();
    // Beside its word, the hand comes from that side; the offset changes sides on a mirrored screen, and so does it.
    const bool isFromRight = (handOffsetX > 0) != button->IsInMirroredTree();
    overlay.ShowHand(button, isFromRight ? HandType::RightHand : HandType::LeftHand, false, {handOffsetX, 0});
    overlay.BlockAroundTarget(button);
    overlay.Shine(button);
    // Near the top, under the day's theme, the judged duel's name plates and her passes rather than over them; after
    // a judged duel, clear of its result too.
    if (beautyPageant) KeepTooltipsClearOfStage(Overlay(), *beautyPageant);
    if (beautyPageant) KeepTooltipsClearOfJudged(Overlay(), *beautyPageant);
    overlay.ShowBigTooltip(firstMessage, GetTopPosition(170));
    co_await Until([this] { return !beautyPageantJudge || IsShown(beautyPageantJudge->node); });
    // A new judging hides the judge-again button. Should she leave the panel instead, the loop offers the judge
    // button again rather than wait for a judging that will not come.
    co_await Until([this] { return !beautyPageant || !IsShown(beautyPageant->rectJudgeAgain); });
    if (!beautyPageant || !beautyPageantJudge || !IsShown(beautyPageantJudge->node)) co_return;

    overlay.HideTooltips();
    overlay.HideHand();
    overlay.BlockAroundTarget(beautyPageant->rectJudgingTarget);
    co_await Until([this, initialDuelId] {
        return !beautyPageantJudge || beautyPageantJudge->CurrentDuelId() != initialDuelId ||
               !IsShown(beautyPageantJudge->node);
    });
    co_await Until([this] { return !beautyPageantJudge || !IsShown(beautyPageantJudge->goWaiting); });
    Tutorial::Unshine(button);
    // Clear of the day's theme, which she judges by.
    if (beautyPageant) KeepTooltipsClearOfStage(Overlay(), *beautyPageant);
    overlay.ShowSmallTooltip(secondMessage, GetTopPosition(150));
    // The winner's answer pays the judging's passes; a failed one pays none and she may leave the panel.
    co_await Until([this, initialPasses] {
        return !beautyPageantJudge || PlayerData.beauty_pageant_pass != initialPasses ||
               !IsShown(beautyPageantJudge->node);
    });
    overlay.HideTooltips();
}

void BeautyPageantTutorial::KeepTooltipsClearOfStage(Tutorial& overlay, const BeautyPageant& pageant) {
    overlay.KeepTooltipsClearOf(pageant.goThemeContainer);
    overlay.KeepTooltipsClearOf(pageant.rectPasses);
    overlay.KeepTooltipsClearOf(pageant.rectLadyHead);
    const BeautyPageantJudge* judge = pageant.panelJudge.Get();
    if (!judge) return;
    overlay.KeepTooltipsClearOf(judge->duelHeaderPanel->node);
    for (const BeautyPageantLadyView* lady : {judge->ladyViewLeft.Get(), judge->ladyViewRight.Get()})
        if (lady) overlay.KeepTooltipsClearOf(lady->rectHead);
}

// The judged duel's winner with her ribbon, and its rewards: on a short screen only the words without the guide fit,
// below the judge-again button.
void BeautyPageantTutorial::KeepTooltipsClearOfJudged(Tutorial& overlay, const BeautyPageant& pageant) {
    const BeautyPageantJudge* judge = pageant.panelJudge.Get();
    if (!judge) return;
    overlay.KeepTooltipsClearOf(judge->goRibbonWinner);
    overlay.KeepTooltipsClearOf(judge->goRewardsPanel);
    for (const BeautyPageantLadyView* lady : {judge->ladyViewLeft.Get(), judge->ladyViewRight.Get()})
        if (lady) overlay.KeepTooltipsClearOf(lady->node);
}

void BeautyPageantTutorial::KeepTooltipsClearOfOwnDuel(Tutorial& overlay, const BeautyPageant& pageant) {
    KeepTooltipsClearOfStage(overlay, pageant);
    const BeautyPageantJudge* judge = pageant.panelJudge.Get();
    if (!judge) return;
    overlay.KeepTooltipsClearOf(judge->goWaiting);
    for (const BeautyPageantLadyView* lady : {judge->ladyViewLeft.Get(), judge->ladyViewRight.Get()})
        if (lady) overlay.KeepTooltipsClearOf(lady->node);
}

// The judged duel's rewards stand over the judge-again button, their amounts at the start of each: over the button's
// trailing end, below the empty end of a reward, the hand hides none of them.
float BeautyPageantTutorial::AtTrailingEnd(const Node& button) {
    const float width = button.CanvasBounds().Width();
    return (width / 2 - width * kHandShareFromEnd) / TutorialHand::Unit();
}

Routine BeautyPageantTutorial::GoBackFromJudging() {
    Tutorial& overlay = Overlay();
    if (!beautyPageantJudge || !IsShown(beautyPageantJudge->node)) co_return;
    Ref<Node> back = beautyPageant->rectBackFromJudging;
    overlay.ShowHand(back, HandType::RightHand);
    overlay.BlockAroundTarget(back);
    overlay.Shine(back);
    // The hand comes with its word, which keeps clear of the theme, her passes, the judged duel's names, the winner's
    // ribbon, the rewards and both ladies, as the words on the judged duel before do: below the judge-again button.
    KeepTooltipsClearOfStage(overlay, *beautyPageant);
    KeepTooltipsClearOfJudged(overlay, *beautyPageant);
    overlay.ShowSmallTooltip(Translate("tutorial_pageant_judge_goback"), GetTopPosition(250));
    co_await Until([this] { return !beautyPageantJudge || !IsShown(beautyPageantJudge->node); });
    overlay.HideTooltips();
    overlay.HideHand();
    Tutorial::Unshine(back);
}

// Competing

Routine BeautyPageantTutorial::Compete() {
    Tutorial& overlay = Overlay();
    co_await FindReferences();
    const BeautyPageantDataPtr currentData = beautyPageantJudge->currentDuelData;
    isOkPressed = false;

    Ref<Node> passes = beautyPageant->rectPasses;
    overlay.BlockAroundTarget(passes);
    overlay.Shine(passes);
    overlay.ShowBigTooltip(Translate("tutorial_pageant_compete_letscompete"), {0, 500}, true, Translate("global_okay"),
                           {this, [this] { isOkPressed = true; }});
    co_await Until([this] { return isOkPressed; });

    overlay.HideTooltips();
    Tutorial::Unshine(passes);
    if (!beautyPageant) co_return;
    Ref<Node> compete = beautyPageant->rectCompeteButton;
    overlay.ShowHand(compete, HandType::LeftHand);
    overlay.BlockAroundTarget(compete);
    overlay.Shine(compete);
    if (beautyPageant) KeepTooltipsClearOfStage(Overlay(), *beautyPageant);
    overlay.ShowBigTooltip(Translate("tutorial_pageant_compete_gocompete"), GetTopPosition(250));
    co_await Until([this, currentData] {
        return !beautyPageantJudge ||
               (beautyPageantJudge->currentDuelData && beautyPageantJudge->currentDuelData != currentData);
    });
    overlay.HideTooltips();
    overlay.HideHand();
    if (!beautyPageantJudge) co_return;

    // Her own duel: she enters on the left, and the step waits for the opponent on the right.
    const BeautyPageantDataPtr duel = beautyPageantJudge->currentDuelData;
    const std::string ladyId = std::to_string(PlayerData.lady_id);
    co_await Until([duel, ladyId] { return duel->ladyDataLeft && duel->ladyDataLeft->ladyId == ladyId; });
    co_await Until([duel] { return duel->ladyDataRight.has_value(); });
    Tutorial::Unshine(compete);
}

Routine BeautyPageantTutorial::SendToCity() {
    Tutorial& overlay = Overlay();
    co_await FindReferences();
    // Her duel stays in sight: what it waits for, both its ladies whole and her passes. Below them the words go over
    // the buttons of the stage, which are not hers to tap until she comes back.
    if (beautyPageant) KeepTooltipsClearOfOwnDuel(Overlay(), *beautyPageant);
    overlay.ShowBigTooltip(Translate("tutorial_buypet_gotopetshop"), GetTopPosition(250));
    overlay.ShowHand(CityButton(), HandType::RightHand);
    overlay.BlockAroundTarget(CityButton());
    co_await overlay.WaitForUserInput(HideTooltips());
    co_await Until([] { return CurrentScene() == "City"; });
    overlay.HideHand();
}

// The history

Routine BeautyPageantTutorial::OpenPageantsScroller() {
    Tutorial& overlay = Overlay();
    co_await FindReferences();
    Ref<Node> button = beautyPageant->rectScrollerButton;
    overlay.ShowHand(button, HandType::RightHand);
    overlay.BlockAroundTarget(button);
    overlay.Shine(button);
    // Clear of the day's theme, her passes and her lady, as at the other steps on the stage.
    if (beautyPageant) KeepTooltipsClearOfStage(overlay, *beautyPageant);
    overlay.ShowBigTooltip(Translate("tutorial_pageant_collect_viewresult"), GetTopPosition(250));
    co_await overlay.WaitForUserInput(HideTooltips());
    co_await Until([this] {
        return !beautyPageantScroller || (beautyPageantScroller->isOpen && !beautyPageantScroller->isDragActive);
    });
    co_await Seconds(0.1);
    overlay.HideHand();
    Tutorial::Unshine(button);
}

Routine BeautyPageantTutorial::OpenHistory() {
    // Her duels come with the pageant's data. An answer that brought none leaves the history empty and still loading:
    // she is led out to the city and back, and the pageant asks again.
    while (true) {
        co_await FindReferences();
        if (!beautyPageantScroller->isOpen) co_await OpenPageantsScroller();
        co_await WaitForCells();
        if (history != History::Unanswered) co_return;
        Overlay().ShowBigTooltip(Translate("tutorial_pageant_collect_gotopageant"), GetTopPosition(410));
        co_await PointAtCityButton(0.2f);
        co_await SendToBeautyPageantIfNeeded();
    }
}

Routine BeautyPageantTutorial::WaitForCells() {
    Overlay().BlockEverything();
    history = History::Unanswered;
    for (float waited = 0; waited < kHistoryPatienceSeconds && beautyPageantScroller; waited += Time::Delta()) {
        history = HistoryOf(beautyPageant.Get(), *beautyPageantScroller);
        if (history != History::Unanswered) break;
        co_await NextFrame();
    }
    if (history == History::Listed) co_await Seconds(0.2);
}

BeautyPageantTutorial::History BeautyPageantTutorial::HistoryOf(const BeautyPageant* pageant,
                                                                const BeautyPageantScrollerPanel& scroller) {
    if (FirstCell(scroller)) return History::Listed;
    const bool isRead = pageant && !pageant->areLogsLoading;
    return isRead && scroller.Rows().empty() ? History::Empty : History::Unanswered;
}

BeautyPageantScrollerCellView* BeautyPageantTutorial::FirstCell(const BeautyPageantScrollerPanel& scroller) {
    Node* content = scroller.recycledList->Content();
    if (!content || content->ChildCount() == 0) return nullptr;
    const std::vector<BeautyPageantScrollerCellView*> cells =
        content->GetAllInChildren<BeautyPageantScrollerCellView>();
    if (cells.empty()) return nullptr;
    // The list recycles its rows, so the first child need not be the first row.
    const std::vector<BeautyPageantDataPtr>& rows = scroller.Rows();
    for (BeautyPageantScrollerCellView* cell : cells) {
        if (!rows.empty() && cell->CurrentData() == rows.front()) return cell;
    }
    return cells.front();
}

Routine BeautyPageantTutorial::CollectReward() {
    Tutorial& overlay = Overlay();
    co_await OpenHistory();
    // A history without her duel holds nothing to collect: the step ends.
    if (!beautyPageantScroller || history != History::Listed) co_return;
    // A list that a refill emptied meanwhile has no row to point at.
    const BeautyPageantScrollerCellView* first = FirstCell(*beautyPageantScroller);
    if (!first) co_return;
    Ref<Node> collect = first->goButtonCollect->node;

    overlay.Shine(collect);
    overlay.ShowSmallTooltip(Translate("tutorial_pageant_collectresources_reviewduel"), {0, 940});
    overlay.ShowHand(collect, HandType::RightHand);
    overlay.BlockAroundTarget(collect);
    co_await overlay.WaitForUserInput(HideTooltips());
    // Collecting hides the button.
    co_await Until(
        [this, collect] { return !beautyPageantScroller || !IsShown(collect) || !beautyPageantScroller->isOpen; });
    overlay.HideHand();
    Tutorial::Unshine(collect);
}

Routine BeautyPageantTutorial::ReviewDuel() {
    Tutorial& overlay = Overlay();
    co_await OpenHistory();
    if (!beautyPageantScroller || history != History::Listed) co_return;
    const BeautyPageantScrollerCellView* first = FirstCell(*beautyPageantScroller);
    if (!first) co_return;
    Ref<Node> review = first->goButtonView->node;

    overlay.ShowHand(review, HandType::RightHand);
    overlay.Shine(review);
    overlay.BlockAroundTarget(review);
    overlay.ShowSmallTooltip(Translate("tutorial_pageant_review_viewduel"), {0, 940});
    // The review closes the history and shows the duel in the judge panel.
    co_await Until(
        [this, review] { return !beautyPageantScroller || !IsShown(review) || !beautyPageantScroller->isOpen; });
    overlay.HideTooltips();
    overlay.HideHand();
    Tutorial::Unshine(review);
    // The recap stays until she has read it, before the guide moves on to the salon.
    isOkPressed = false;
    overlay.BlockEverything();
    overlay.ShowBigTooltip(Translate("tutorial_pageant_review_dollars_recap"), {0, 320}, true, Translate("global_okay"),
                           {this, [this] { isOkPressed = true; }});
    co_await Until([this] { return isOkPressed; });
}

Routine BeautyPageantTutorial::SendToCityAfterReview() {
    Tutorial& overlay = Overlay();
    Node* city = CityButton();
    overlay.ShowHand(city, HandType::RightHand);
    overlay.BlockAroundTarget(city);
    overlay.Shine(city);
    overlay.ShowBigTooltip(Translate("tutorial_salon_change_gotosalon"), {0, 340});
    co_await Until([] { return CurrentScene() == "City"; });
    overlay.HideHand();
    Tutorial::Unshine(CityButton());
}

} // namespace velmora
