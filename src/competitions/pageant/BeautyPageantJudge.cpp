/*
 * Drives the duel panel through its views: searching for a pair, judging it, waiting for an
 * opponent and waiting for a judge. Each view goes through Open, which stores the record, fades
 * the panel in and hides the elements of the view before, and then switches on what it needs
 * itself. Search answers, status answers and countdowns can come late, so they compare isOpen,
 * isCompeting and currentDuelData with what they were started for before they change the view. An
 * open panel that is not competing and has no record is a search. OnPressBack leaves any of the
 * views.
 */
#include "competitions/pageant/BeautyPageantJudge.h"

#include <cmath>

#include "competitions/pageant/BeautyPageant.h"
#include "competitions/pageant/BeautyPageantScrollerPanel.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/Random.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {
namespace {

// One picture or a list of them will do; a missing lady has none.
bool HasPicture(const std::optional<DuelLadyData>& lady) {
    return lady && (!lady->ladyImageUrl.empty() || !lady->ladyImageUrls.empty());
}

} // namespace

REGISTER_COMPONENT(BeautyPageantJudge);

void BeautyPageantJudge::OnCreate() {
    goBackButton->onClick.Connect(this, &BeautyPageantJudge::OnPressBack);
    goCompeteAgainButton->onClick.Connect(this, &BeautyPageantJudge::OnPressCompeteAgain);
    goJudgeAgainButton->onClick.Connect(this, &BeautyPageantJudge::OnPressJudgeAgain);
    goVoteButtonLeft->onClick.Connect(this, &BeautyPageantJudge::OnPressLeftLady);
    goVoteButtonRight->onClick.Connect(this, &BeautyPageantJudge::OnPressRightLady);
    goCollectRewardButton->onClick.Connect(this, &BeautyPageantJudge::OnPressCollectReward);
}

void BeautyPageantJudge::OnDisable() {
    // A retry still waiting would otherwise go on searching for a panel that is no longer there.
    delayedSearch.Stop();
}

// No value means that no record is shown, as during a search; an empty text would be a record that
// has no id yet.
std::optional<std::string> BeautyPageantJudge::CurrentDuelId() const {
    if (!currentDuelData) return std::nullopt;
    return currentDuelData->duelId;
}

// Opening

void BeautyPageantJudge::Open(bool competing, BeautyPageantDataPtr data, Action onBack) {
    // The order matters: SetCurrentData needs the record still on view to compare with, and the
    // elements are reset last, so that the calling view starts from a blank panel.
    isCompeting = competing;
    SetCurrentData(std::move(data));
    // An opener without a callback keeps the one already held, so a search that turns into judging
    // still returns to where it was started from.
    if (onBack) onBackAction = std::move(onBack);
    FadeIn();
    ResetElements();
}

void BeautyPageantJudge::SetCurrentData(BeautyPageantDataPtr data) {
    // A later record of the same duel may come without the pictures that the shown one had.
    if (currentDuelData && data && data->duelId == currentDuelData->duelId) {
        for (auto side : {&BeautyPageantData::ladyDataLeft, &BeautyPageantData::ladyDataRight}) {
            std::optional<DuelLadyData>& incoming = (*data).*side;
            const std::optional<DuelLadyData>& shown = (*currentDuelData).*side;
            if (incoming && incoming->ladyImageUrl.empty() && shown && !shown->ladyImageUrl.empty())
                incoming->ladyImageUrl = shown->ladyImageUrl;
        }
    }
    currentDuelData = std::move(data);
}

void BeautyPageantJudge::FadeIn() {
    // A change of view in an open panel does not fade in again.
    if (isOpen) return;
    isOpen = true;
    // An opener that comes while Back fades the panel out takes it back, or the fade's end would hide the new view.
    const bool isFadingOut = IsActive();
    SetActive(true);
    if (isFadingOut)
        transitions.FadeCanvasGroup(group, group->Alpha(), 1);
    else
        transitions.FadeCanvasGroupIn(group);
}

void BeautyPageantJudge::FadeOut() {
    // Cleared at once and not at the fade's end, so that an answer arriving during the fade no
    // longer opens a view.
    isOpen = false;
    transitions.FadeCanvasGroupOut(group, Transitions::kDuration, {this, [this] { SetActive(false); }});
    MovePasses(rectBadgesTop);
}

void BeautyPageantJudge::ResetElements() {
    for (Node* sign : {&*goWaiting, &*goVersus, &*goRibbonWinner}) sign->SetActive(false);
    for (Button* button : {&*goBackButton, &*goCollectRewardButton, &*goCompeteAgainButton, &*goJudgeAgainButton,
                           &*goVoteButtonLeft, &*goVoteButtonRight})
        button->SetActive(false);
    goRewardsPanel->SetActive(false);
    goTimeout->SetActive(false);
    duelHeaderPanel->SetActive(false);
    // The ladies are made invisible but keep their pictures, so that SetLadyView can show the same
    // lady again without loading. The search also reads an alpha of 0 as a sign that no
    // silhouettes are up yet.
    ladyViewLeft->SetAlpha(0);
    ladyViewRight->SetAlpha(0);
}

void BeautyPageantJudge::MovePasses(const Ref<Node>& target) {
    const Vec2 from = cgPasses->WorldPosition();
    // Only the height counts, as the passes move straight up or down; at the right height there is
    // nothing to animate.
    if (from.y == target->WorldPosition().y) return;
    transitions.MoveTransform(cgPasses, from, {from.x, target->WorldPosition().y});
}

void BeautyPageantJudge::ShowThemeLine(const char* tag) {
    beautyPageant->goThemeContainer->SetActive(true);
    Translation::SetTextByTag(&*beautyPageant->txtThemeInfo, tag);
}

// The ladies

void BeautyPageantJudge::SetLadyView(const std::optional<DuelLadyData>& lady, BeautyPageantLadyView& view,
                                     const Ref<Node>& anchor) {
    const std::string id = lady ? lady->ladyId : std::string{};
    // The same lady keeps her place and pictures from one view to the next, for example when her
    // opponent arrives; only another lady starts from the hidden anchor and is loaded.
    const bool isAnother = view.LadyId != id;
    if (isAnother) {
        view.node->SetWorldPosition(anchor->WorldPosition());
        view.node->SetScale(anchor->Scale());
    }
    view.SetAlpha(1);
    view.SetGrayscale(false);
    if (!lady) {
        view.ClearLadyView();
        view.DisplayShadows(-1);
        // With the id emptied, the next lady counts as another one and gets loaded.
        view.LadyId.clear();
        return;
    }
    // The single picture goes before the list. The last branch serves a lady who is already
    // loaded, and also one who has no pictures at all.
    if (!lady->ladyImageUrl.empty() && isAnother)
        view.LoadImagesFromUrls({lady->ladyImageUrl});
    else if (!lady->ladyImageUrls.empty() && isAnother)
        view.LoadImagesFromUrls(lady->ladyImageUrls);
    else
        view.SetLadyImagesAlpha(1);
    view.LadyId = id;
}

void BeautyPageantJudge::LoadLadyModels(const BeautyPageantData& data) {
    // New ladies start at the hidden anchors, from where DisplayWaiting or DisplayJudging moves
    // them to their places in the duel.
    SetLadyView(data.ladyDataLeft, *ladyViewLeft, trHiddenPositionLeft);
    SetLadyView(data.ladyDataRight, *ladyViewRight, trHiddenPositionRight);
}

// Moves from wherever the view is now, so a lady already at the anchor stays put.
void BeautyPageantJudge::MoveLadyView(BeautyPageantLadyView& view, const Ref<Node>& anchor) {
    transitions.MoveTransform(view.node, view.node->WorldPosition(), anchor->WorldPosition());
    transitions.ScaleTransform(view.node, view.node->Scale(), anchor->Scale());
}

void BeautyPageantJudge::DisplayHeader(const BeautyPageantData& data) {
    duelHeaderPanel->SetActive(true);
    // The plates must be filled before DisplayAuto, which asks the right one whether it has a
    // lady. A missing lady is passed as null.
    duelHeaderPanel->Set(data.ladyDataLeft ? &*data.ladyDataLeft : nullptr,
                         data.ladyDataRight ? &*data.ladyDataRight : nullptr);
    duelHeaderPanel->Show();
    // While she waits for an opponent her plate stands alone in the middle, and the pair's come in when one arrives.
    duelHeaderPanel->DisplayAuto();
    MovePasses(rectBadgesLow);
}

void BeautyPageantJudge::DisplayWaiting() {
    goWaiting->SetActive(true);
    goBackButton->SetActive(true);
    if (auto* sign = goWaiting->Get<Group>()) transitions.FadeCanvasGroupIn(sign);
    transitions.ScaleTransform(goWaiting, {1.2f, 1.2f}, {1, 1});
    MoveLadyView(*ladyViewLeft, trDuelPositionLeft);
    MoveLadyView(*ladyViewRight, trDuelPositionRight);
}

void BeautyPageantJudge::DisplayJudging() {
    goVersus->SetActive(true);
    if (auto* sign = goVersus->Get<Group>()) transitions.FadeCanvasGroupIn(sign);
    transitions.ScaleTransform(goVersus, {1.2f, 1.2f}, {1, 1});
    MoveLadyView(*ladyViewLeft, trDuelPositionLeft);
    MoveLadyView(*ladyViewRight, trDuelPositionRight);
    goVoteButtonLeft->SetActive(true);
    goVoteButtonRight->SetActive(true);
    // An earlier countdown would write to the same bar and number as the new one.
    judgingCountdown.Stop();
    judgingCountdown = StartRoutine(HandleJudgingTimeout(currentDuelData));
}

// The action runs once the requests that WebCom counts are done and both views report that they
// are loaded, so the ladies do not slide in half drawn.
Routine BeautyPageantJudge::WaitForLadiesToLoad(Action onFinish) {
    co_await Until([] { return WebCom::instance->SyncRequestCount() == 0; });
    co_await Until([this] { return ladyViewLeft->IsLoaded() && ladyViewRight->IsLoaded(); });
    onFinish();
}

// The views

void BeautyPageantJudge::ShowJudging(BeautyPageantDataPtr data, Action onBack) {
    // Must be read before the record is moved into Open, after which data no longer tells whether
    // one was given.
    const bool searching = !data;
    Open(false, std::move(data), std::move(onBack));
    GUIManager::instance->HideFSProgressChest();
    if (searching) {
        DisplayWaiting();
        ShowThemeLine("beautypageant_searching_for_ladies");
        return SearchDuelRequest();
    }
    LoadLadyModels(*currentDuelData);
    StartRoutine(WaitForLadiesToLoad({this, [this] { DisplayJudging(); }}));
    // In anonymous judging the header stays hidden, since its plates would give away who the
    // ladies are.
    if (!beautyPageant->IsJudgingAnonymous) DisplayHeader(*currentDuelData);
    // Switched on outside the wait, so that she can leave while the pictures are still loading.
    goBackButton->SetActive(true);
    ShowThemeLine("beautypageant_who_has_better_style");
}

void BeautyPageantJudge::ShowWaitingOpponent(BeautyPageantDataPtr data, Action onBack) {
    Open(true, std::move(data), std::move(onBack));
    if (!currentDuelData) return;
    // A record with her lady can be shown as it is. One with only an id shows the waiting sign and
    // asks for the duel's status, whose answer brings the rest.
    if (currentDuelData->ladyDataLeft) {
        LoadLadyModels(*currentDuelData);
        DisplayHeader(*currentDuelData);
        DisplayWaiting();
        goBackButton->SetActive(true);
        ShowThemeLine("beautypageant_waiting_for_opponent");
        // One wait at a time: the new record brings its own moment to ask for the result.
        resultWait.Stop();
        resultWait = StartRoutine(StartOrUpdateResultRoutine(currentDuelData));
    } else if (!currentDuelData->duelId.empty()) {
        DisplayWaiting();
        CheckDuelStatusRequest(currentDuelData->duelId);
    }
}

void BeautyPageantJudge::ShowWaitingJudge(BeautyPageantDataPtr data, Action onBack) {
    Open(true, std::move(data), std::move(onBack));
    if (!currentDuelData) return;
    const BeautyPageantData& duel = *currentDuelData;
    // Both ladies need a picture before the pair can be shown; otherwise the status is asked for
    // by the duel's id, and its answer opens the fitting view.
    if (HasPicture(duel.ladyDataLeft) && HasPicture(duel.ladyDataRight)) {
        LoadLadyModels(duel);
        DisplayHeader(duel);
        // Only the ladies' entrance waits for the pictures; the buttons, the theme line and the
        // wait for the result start right away.
        StartRoutine(WaitForLadiesToLoad({this, [this] { DisplayWaiting(); }}));
        goCompeteAgainButton->SetActive(true);
        goBackButton->SetActive(true);
        StartButtonsReminder();
        ShowThemeLine("beautypageant_waiting_for_judge");
        resultWait.Stop();
        resultWait = StartRoutine(StartOrUpdateResultRoutine(currentDuelData));
        SoundManager::instance->PlayOneShot(audioDuelFoundOpponent);
    } else if (!duel.duelId.empty()) {
        DisplayWaiting();
        CheckDuelStatusRequest(duel.duelId);
    }
}

// Searching for a pair

void BeautyPageantJudge::SearchDuelRequest() {
    WebCom::instance->Request(this, "beautypageant/search/duels/judge", {},
                              &BeautyPageantJudge::OnSearchDuelRequestDone);
}

// The search has no flag of its own. It is the state that ShowJudging leaves without a record, and
// it ends as soon as a pair is stored, her own duel opens or the panel closes.
bool BeautyPageantJudge::IsSearchShown() const {
    return isOpen && !isCompeting && !currentDuelData;
}

void BeautyPageantJudge::OnSearchDuelRequestDone(const Json& answer) {
    // An answer that cannot be read is a search that found no pair: the search goes on, where she would wait for good.
    BeautyPageant::JudgingSearchAttemptsMaxCount =
        answer.TryGetInt("retries_count_find_judge", BeautyPageant::JudgingSearchAttemptsMaxCount);
    // Read in whole seconds, with the interval in use as the default, so an answer without the
    // field changes nothing: 7.0 goes in as 7 and comes back as 7.0.
    BeautyPageant::JudgingSearchAttemptsInterval = static_cast<float>(answer.TryGetInt(
        "seconds_before_retry_finding_judge", static_cast<int>(BeautyPageant::JudgingSearchAttemptsInterval)));
    // She has left the search, for the screen or for another view of the panel (her own duel, a pair already shown):
    // a late answer neither replaces what she looks at nor searches on.
    if (!IsSearchShown()) return;
    if (answer.Has("bp_theme")) beautyPageant->SetTheme(BeautyPageantThemeData::Parse(answer["bp_theme"]));
    if (answer.TryGetString("status", "0") == "1" && answer.Has("duel")) {
        judgingSearchAttemptCount = 0;
        return ShowJudging(BeautyPageantData::ParseDuelActive(answer));
    }
    // Resetting the panel left the alpha at 0, so silhouettes are drawn at the first miss and then
    // stay the same through the retries.
    if (ladyViewLeft->Alpha() == 0) StartSilhouettes();
    ++judgingSearchAttemptCount;
    // With a limit of 3 and an interval of 7, the first miss makes the count 1 and the second
    // makes it 2, and each searches again after 7 seconds. The third makes it 3 and asks for a
    // fake duel instead.
    if (judgingSearchAttemptCount < BeautyPageant::JudgingSearchAttemptsMaxCount) {
        delayedSearch.Stop();
        delayedSearch = After(BeautyPageant::JudgingSearchAttemptsInterval, [this] { SearchDuelRequest(); });
    } else {
        GetFakeDuelRequest();
    }
}

void BeautyPageantJudge::StartSilhouettes() {
    // The upper bound is at least 1, so that the range is not empty for a view without shadows.
    // The right side draws again until it differs from the left, but only if it has more than one
    // shadow, or the loop could run for ever.
    const int left = Random::Range(0, std::max(1, ladyViewLeft->CountShadows()));
    int right = Random::Range(0, std::max(1, ladyViewRight->CountShadows()));
    while (ladyViewRight->CountShadows() > 1 && right == left) right = Random::Range(0, ladyViewRight->CountShadows());
    ladyViewLeft->SetAlpha(1);
    ladyViewRight->SetAlpha(1);
    ladyViewLeft->DisplayShadows(left);
    ladyViewRight->DisplayShadows(right);
}

void BeautyPageantJudge::GetFakeDuelRequest() {
    WebCom::instance->Request(this, "beautypageant/get/fake/duel", {}, &BeautyPageantJudge::OnGetFakeDuelRequestDone);
}

void BeautyPageantJudge::OnGetFakeDuelRequestDone(const Json& answer) {
    if (!answer.IsObject() || !IsSearchShown()) return;
    // Whatever this answer brings, the next search gets its full number of attempts again.
    judgingSearchAttemptCount = 0;
    if (answer.TryGetString("status", "0") == "1" && answer.Has("duel"))
        return ShowJudging(BeautyPageantData::ParseDuelActive(answer));
    if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
    // No attempt is left after this one, so the panel closes rather than keep up a search that has
    // stopped.
    OnPressBack();
}

// Voting

void BeautyPageantJudge::OnPressLeftLady() {
    // The vote buttons do nothing without a record or without a lady on that side, so the ids sent
    // are those of the pair on view.
    if (currentDuelData && currentDuelData->ladyDataLeft)
        ChooseDuelWinnerRequest(currentDuelData->duelId, currentDuelData->ladyDataLeft->ladyId);
}

void BeautyPageantJudge::OnPressRightLady() {
    if (currentDuelData && currentDuelData->ladyDataRight)
        ChooseDuelWinnerRequest(currentDuelData->duelId, currentDuelData->ladyDataRight->ladyId);
}

void BeautyPageantJudge::ChooseDuelWinnerRequest(const std::string& duelId, const std::string& winnerId) {
    // One vote at a time, whichever side is pressed; the flag falls in onEnd, so a failed request
    // lets her vote again.
    if (isWaiting) return;
    isWaiting = true;
    GUIManager::instance->ShowLoadingIndicator(1);
    // The duel's id is copied into the handler, which so knows the duel that was voted on even if
    // the panel has moved on to another.
    WebCom::instance->Request(this, "beautypageant/choose/duel/winner",
                              {{"lady_id", PlayerData.lady_id}, {"duel_id", duelId}, {"winner_id", winnerId}},
                              [this, duelId](const Json& answer) { OnChooseDuelWinnerRequestDone(answer, duelId); },
                              {.onEnd = {this, [this] {
                                             isWaiting = false;
                                             GUIManager::instance->LoadingIndicatorRequestDone();
                                         }}});
}

// Redraws the countdown each frame against a fixed deadline, so dropped frames do not stretch it.
// The loop also ends, without closing anything, once the panel is closed or shows another duel.
Routine BeautyPageantJudge::HandleJudgingTimeout(BeautyPageantDataPtr record) {
    const std::string duelId = record->duelId;
    const float timeout = record->judgeTimeout;
    const double deadline = Time::RealSinceStart() + timeout;
    // A pair without a time to judge it in has no countdown, rather than one that stands still.
    goTimeout->SetActive(timeout > 0);
    while (isOpen && timeout > 0 && ShowsDuel(duelId)) {
        const double left = std::max(0.0, deadline - Time::RealSinceStart());
        // With 4.2 of 20 seconds left the bar stands at 0.21 and the number at 5. Rounding up
        // keeps 0 from showing before the time is really over.
        imgTimeoutFill->SetFillAmount(static_cast<float>(left / timeout));
        txtTimeoutSeconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        if (left <= 0) {
            // Time that runs out counts as Back: the panel closes and no vote is sent.
            OnPressBack();
            co_return;
        }
        co_await NextFrame();
    }
}

// Her own duel's result

Routine BeautyPageantJudge::StartOrUpdateResultRoutine(BeautyPageantDataPtr record) {
    const std::string duelId = record->duelId;
    // The record's timeLeft is compared with the real-time clock, so here it is a moment to wait
    // for and not a length of time.
    co_await Until([record] { return Time::RealSinceStart() >= record->timeLeft; });
    co_await NextFrame();
    // She may have left or opened another duel in the meantime, and then the result is not asked
    // for.
    if (isOpen && ShowsDuel(duelId)) CheckDuelStatusRequest(duelId);
    resultWait = {};
}

// Keeps the asks about one duel at least kStatusCheckPause apart, with a time for each id, so that
// different duels do not hold each other up. If the last ask was 1 second ago, the next waits for
// the pause less 1 second.
void BeautyPageantJudge::CheckDuelStatusRequest(const std::string& duelId) {
    const double now = Time::RealSinceStart();
    auto last = lastStatusCheck.find(duelId);
    if (last != lastStatusCheck.end() && now - last->second < kStatusCheckPause) {
        // Asked a moment ago: ask again once the pause is over, while the panel still shows the duel.
        const double wait = kStatusCheckPause - (now - last->second);
        After(wait, [this, duelId] {
            // Comes back through the whole check, so an ask made by someone else in the meantime
            // starts the pause anew.
            if (isOpen && ShowsDuel(duelId)) CheckDuelStatusRequest(duelId);
        });
        return;
    }
    // Noted when the request is sent, so that a second call is held back even before the answer is
    // in.
    lastStatusCheck[duelId] = now;
    WebCom::instance->Request(this, "beautypageant/check/duel/status", {{"duel_id", duelId}},
                              &BeautyPageantJudge::OnCheckDuelStatusRequestDone);
}

void BeautyPageantJudge::OnCheckDuelStatusRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // After a refusal, or once the panel has closed, neither the history nor the view is touched;
    // a message is still shown.
    if (answer.TryGetInt("status") == 0 || !isOpen) {
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
        return;
    }
    BeautyPageantScrollerPanel& history = *beautyPageant->panelScroller;
    // A record without an id counts as none, so the answer may fill the view that was opened to
    // wait for it.
    const bool showsNone = !currentDuelData || currentDuelData->duelId.empty();
    if (!answer.Has("second_lady")) {
        BeautyPageantDataPtr record = BeautyPageantData::ParseDuelActive(answer);
        history.UpdateData(record);
        // The history takes the update in any case, but a duel already on view is not opened anew
        // while it still lacks an opponent.
        if (isOpen && showsNone) ShowWaitingOpponent(record);
        return;
    }
    if (answer.Has("winner_flag")) {
        BeautyPageantDataPtr record = BeautyPageantData::ParseDuelFinished(answer);
        history.UpdateData(record);
        // The result opens only over its own duel; if she is looking at another one, it waits in
        // the history.
        if (isOpen && record->report && ShowsDuel(record->report->duelId)) ShowPreview(record);
        return;
    }
    BeautyPageantDataPtr record = BeautyPageantData::ParseDuelActive(answer);
    history.UpdateData(record);
    if (isOpen && (showsNone || ShowsDuel(record->duelId))) ShowWaitingJudge(record);
}

// Leaving

void BeautyPageantJudge::OnPressBack() {
    // Asked before anything is torn down, as the record on view tells whether she gave up waiting
    // for an opponent.
    if (isCompeting && currentDuelData && currentDuelData->IsWaitingForOpponent())
        AnalyticsManager::LogGenericEvent("BeautyPageant_WaitingOpponent_BackClick");
    FadeOut();
    // The callback is taken out before it is called, so it runs once and a later Back does not
    // repeat it.
    if (Action back = std::exchange(onBackAction, {})) back();
    judgingSearchAttemptCount = 0;
    // The panel stays active until its fade ends, so the pending retry is stopped here and not
    // left to OnDisable.
    delayedSearch.Stop();
    Translation::SetTextByTag(&*beautyPageant->txtThemeInfo, "beautypageant_todays_style_theme");
    beautyPageant->goThemeContainer->SetActive(true);
    winLights->Hide();
    ladyViewLeft->ClearLadyView();
    ladyViewRight->ClearLadyView();
}

void BeautyPageantJudge::OnPressCompeteAgain() {
    // While a compete is under way the press is ignored as a whole: the lights stay on and no
    // event is logged.
    if (beautyPageant->isWaiting) return;
    // Goes through the scene's handler for its check of the passes. The panel is active, so that
    // handler logs no event and the one below is the only one.
    beautyPageant->OnPressCompete();
    winLights->Hide();
    AnalyticsManager::LogGenericEvent("BeautyPageant_CompeteAgain");
}

void BeautyPageantJudge::OnPressJudgeAgain() {
    if (PlayerData.beauty_pageant_energy < BeautyPageant::PriceEnergyForJudging)
        return GUIManager::instance->ShowNotEnoughBeautyPageantEnergy();
    // The panel is already open, so the search replaces the view without a new fade.
    ShowJudging(nullptr);
}

} // namespace velmora
