/*
 * Runs the planning window from server answers: a request for her own planning, or for a wedding's
 * tasks, yields the unlocked step, and that position decides which tabs are open, which panel
 * shows and where the countdown sits. Two indices into the current row drive the rest, the
 * selected tab and the unlocked one, and both mean something only together with `currentPlanning`,
 * which picks the row. Selecting a tab reads `expirationTime`, so the countdown has to be set
 * before a tab is selected. All rows share one panel container and one underline, which is why
 * moving to the tasks resets the indices and destroys the panels.
 */
#include "party/planning/PartyPlanningController.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/time/Time.h"
#include "party/center/PartyCenterController.h"
#include "party/planning/PartyPlanningHirePlanner.h"
#include "shell/GUIManager.h"
#include "ui_kit/gestures/ScrollToObject.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {
namespace {

double Now() {
    return Time::RealSinceStart();
}

} // namespace

REGISTER_COMPONENT(PartyPlanningController);

void PartyPlanningController::OnCreate() {
    CollectTabs(engagementTabsScrollRect, engagementTabs);
    CollectTabs(weddingTabsScrollRect, weddingTabs);
    CollectTabs(weddingSubtasksTabsScrollRect, weddingSubtasksTabs);
    btnClose->onClick.Connect(this, &PartyPlanningController::OnPressCloseButton);
    btnInfoClose->onClick.Connect(this, &PartyPlanningController::OnPressInfoPopupClose);
}

// Numbers only the children that carry a tab component, so a row of tab, divider, tab gives
// indices 0 and 1. The number captured by the handlers is the tab's place in `tabs`, and TabAt
// relies on the two agreeing. A press is resolved against the row that is current at that moment,
// not the row passed here.
void PartyPlanningController::CollectTabs(ScrollView* row, std::vector<Ref<PlanningStepTab>>& tabs) {
    for (Node* child : row->Content()->Children()) {
        PlanningStepTab* tab = child->Get<PlanningStepTab>();
        if (!tab) continue;
        const int index = std::ssize(tabs);
        tab->Tab()->onClick.Connect(this, [this, index] { OnPressTab(index); });
        tab->Tab()->onRefused.Connect(this, [this, index] { OnPressLockedTab(index); });
        if (tab->SubTab()) {
            tab->SubTab()->onClick.Connect(this, [this, index] { OnPressSubTab(index); });
            tab->SubTab()->onRefused.Connect(this, [this, index] { OnPressLockedTab(index); });
        }
        tabs.push_back(tab);
    }
}

void PartyPlanningController::OnEnable() {
    // Routines stop while the window is away; the countdown goes on toward the same deadline.
    if (expirationTime > 0 && tabCurrentStepIndex >= 0) StartTabTimer(-1);
}

// Any key other than the two compared here leads to the subtask row. ScrollRectCurrent chooses in
// the same way, and the two have to stay in step, or tabs would be measured against another row's
// view.
const std::vector<Ref<PlanningStepTab>>& PartyPlanningController::TabsCurrent() const {
    if (currentPlanning == WeddingKey) return weddingTabs;
    if (currentPlanning == EngagementKey) return engagementTabs;
    return weddingSubtasksTabs;
}

ScrollView* PartyPlanningController::ScrollRectCurrent() const {
    if (currentPlanning == WeddingKey) return weddingTabsScrollRect;
    if (currentPlanning == EngagementKey) return engagementTabsScrollRect;
    return weddingSubtasksTabsScrollRect;
}

// Opening her own planning

void PartyPlanningController::Open(PartyPlanningHirePlanner* planner, bool switchToCurrentTab) {
    // A window that knows nothing yet goes to the unlocked step.
    if (!(expirationTime > 0) && tabCurrentStepIndex == -1) switchToCurrentTab = true;
    // Emptied so that the id of an earlier planning cannot linger; the answer fills it in when it
    // carries a party.
    partyId.clear();
    isNotBridesmaid = true;
    GetPartyPlanningData(switchToCurrentTab, planner);
    ++openings;
    node->SetActive(true);
}

// The planner and the switch flag travel with the request, because the choice of tab can only be
// made once the answer has told the unlocked step. A null planner, as OnStepCompleted passes,
// skips the branch that steps back to an earlier tab or opens the given popup.
void PartyPlanningController::GetPartyPlanningData(bool switchToCurrentTab, PartyPlanningHirePlanner* planner) {
    WebCom::instance->Request(
        this, "party/planning/get/data", {},
        [this, switchToCurrentTab, planner = Ref<PartyPlanningHirePlanner>(planner)](const Json& answer) {
            OnGetPartyPlanningDataDone(answer, switchToCurrentTab, planner);
        },
        {.busy = true});
}

void PartyPlanningController::OnGetPartyPlanningDataDone(const Json& answer, bool switchToCurrentTab,
                                                         Ref<PartyPlanningHirePlanner> planner) {
    // Without an object there is nothing to apply. A window that is already visible keeps what it
    // shows, and one still at zero alpha closes.
    if (!answer.IsObject()) return CloseIfUnseen();
    if (IsRefusal(answer)) {
        Close();
        ShowMessage(answer);
        return;
    }
    if (answer.Has("partyName")) currentPlanning = answer["partyName"].Text();
    // Her own planning never shows the tasks' row, even when the answer leaves the planning as it was.
    ShowRows(false);
    if (answer["party"].IsObject()) {
        planningType = answer["party"]["type"].Text();
        partyId = answer["party"]["id"].Text();
    }
    // The row is measured after `currentPlanning` has been updated, since that key selects it. An
    // empty row must end here: std::clamp needs its low bound not to exceed its high one, and the
    // bounds would be 0 and -1.
    const int rowLength = std::ssize(TabsCurrent());
    if (rowLength == 0) return;
    // A position outside the row is taken as its nearest end.
    tabCurrentStepIndex = std::clamp(answer.TryGetInt("unlockedStepPosition") - 1, 0, rowLength - 1);
    // The server counts steps from 1 and the row from 0: in a row of five, position 3 becomes
    // index 2, position 0 becomes index 0 and position 9 becomes index 4.
    const int secondsLeft = answer.TryGetInt("agentTimeLeft");
    // Has to come before any SelectTab below. With the deadline not yet set, selecting the
    // unlocked step would count as a step without a planner, and would open the hiring popup and
    // close the window.
    StartTabTimer(secondsLeft);

    if (switchToCurrentTab) {
        int target = tabCurrentStepIndex;
        // With no time left, the unlocked step cannot be worked on. If it is the first step, there
        // is no earlier one to show, so the hiring popup takes the window's place. Otherwise the
        // step before it is shown: unlocked index 3 selects tab 2.
        if (secondsLeft < 1 && planner) {
            if (tabCurrentStepIndex == 0) {
                planner->OpenPlanner();
                // Back to "knows nothing", so that the next Open, with no countdown running, asks
                // for the unlocked tab again whatever its caller passed.
                tabCurrentStepIndex = -1;
                Close();
                return;
            }
            target = tabCurrentStepIndex - 1;
        }
        PlanningStepTab& tab = *TabsCurrent()[target];
        SelectTab(target, tab.IsSubTabSet());
        MoveTabsScrollRectToTargetTab(tab, tabScrollDuration);
    } else if (PlanningStepTab* chosen = TabAt(tabSelectedIndex)) {
        // Reopened on the step she left, the row shows that step's tab, wherever she had scrolled it: a panel under
        // a row of other steps would read as the step that the row shows.
        MoveTabsScrollRectToTargetTab(*chosen, tabScrollDuration);
    }
    // Runs after the selection, because it leaves the selected tab's colour alone and must know
    // which tab that is.
    UpdateTabColors();
    FadeIn();
}

void PartyPlanningController::ShowRows(bool subtaskRow) {
    engagementTabsScrollRect->node->SetActive(currentPlanning == EngagementKey);
    weddingTabsScrollRect->node->SetActive(currentPlanning == WeddingKey);
    weddingSubtasksTabsScrollRect->node->SetActive(subtaskRow);
}

void PartyPlanningController::FadeIn() {
    FadeCanvasGroupIn();
}

// Tabs

void PartyPlanningController::OnPressTab(int index) {
    SelectTab(index, false);
    ShowTabWhole(index);
}

void PartyPlanningController::OnPressSubTab(int index) {
    SelectTab(index, true);
    ShowTabWhole(index);
}

void PartyPlanningController::OnPressLockedTab(int index) {
    // A refused press on a tab up to the unlocked step stays silent, since the message would not
    // be true of it.
    if (index > tabCurrentStepIndex) GUIManager::instance->ShowNotification(Translate("planning_step_locked"));
}

// A tab tapped where the row's edge cuts it comes whole into view, with its countdown, which is wider than the tab: a
// chosen tab half out of the row hides its name and its time.
void PartyPlanningController::ShowTabWhole(int index) {
    PlanningStepTab* tab = TabAt(index);
    // A row that is not on show has no visible edge to compare with, so nothing scrolls.
    if (!tab || !tab->node->IsActiveInTree()) return;
    const Rect row = ScrollRectCurrent()->node->CanvasBounds();
    Rect bounds = tab->node->CanvasBounds();
    // The countdown label widens the bounds sideways only. With a row from 0 to 600, a tab from
    // 520 to 590 fits, but a label from 495 to 615 stretches the bounds to 615 and the row
    // scrolls.
    if (const Label* timer = tab->CurrentTimer(); timer && timer->node->IsActiveInTree()) {
        const Rect time = timer->node->CanvasBounds();
        bounds.min.x = std::min(bounds.min.x, time.min.x);
        bounds.max.x = std::max(bounds.max.x, time.max.x);
    }
    // The half unit of slack keeps rounding in the layout from scrolling a tab that already lies
    // flush with the edge.
    if (bounds.min.x < row.min.x - 0.5f || bounds.max.x > row.max.x + 0.5f)
        MoveTabsScrollRectToTargetTab(*tab, tabScrollDuration);
}

// Deselects the old tab and its panel, then marks the new one and shows its panel. An index
// outside the row does nothing. On her own planning, or tasks opened by someone who is not a
// bridesmaid, choosing the unlocked step while no countdown runs leads to the hiring popup
// instead, and the selection stays as it was.
void PartyPlanningController::SelectTab(int index, bool isSub) {
    PlanningStepTab* tab = TabAt(index);
    if (!tab) return;
    // A tab with a sub tab may be chosen again, to move between its two buttons.
    if (index == tabSelectedIndex && !tab->IsSubTabSet()) return;
    if (!(expirationTime > 0) && index == tabCurrentStepIndex && isNotBridesmaid) {
        if (PartyCenterController::instance) PartyCenterController::instance->partyPlannerPopup->OpenPlanner();
        Close();
        return;
    }
    // Must run while `tabSelectedIndex` still names the old tab. When the same tab is chosen again
    // to change buttons, both its buttons are first painted deselected here, and the chosen one is
    // then painted selected below.
    if (PlanningStepTab* previous = TabAt(tabSelectedIndex)) {
        previous->SetColor(colorTabDeselected);
        previous->UpdatePanel(*this, panelsContainer, false, false);
        previous->SetSubTabColor(colorTabDeselected);
    }
    tabSelectedIndex = index;
    if (isSub && tab->IsSubTabSet())
        tab->SetSubTabColor(colorTabSelected);
    else
        tab->SetColor(colorTabSelected);
    tab->UpdatePanel(*this, panelsContainer, true, isSub);
    MoveUnderline(*tab, isSub);
}

// One underline serves every row, so it is moved into the current row's content, where it scrolls
// along with the tabs. Keeping its world position on the change of parent lets it set out from
// where it was last seen. A request for a sub tab on a tab without one falls back to the tab's
// face.
void PartyPlanningController::MoveUnderline(PlanningStepTab& tab, bool isSub) {
    Node* chosen = isSub && tab.IsSubTabSet() ? tab.SubTab()->node : tab.Face();
    Node* marker = tabSelectedUnderline->node;
    marker->SetActive(true);
    marker->SetParent(ScrollRectCurrent()->Content(), Keep::World);
    tabSelectedUnderline->MoveTabSelection(chosen);
}

void PartyPlanningController::MoveTabsScrollRectToTargetTab(PlanningStepTab& target, float duration) {
    if (auto* scroller = ScrollRectCurrent()->node->Get<ScrollToObject>())
        scroller->ScrollToTargetX(*target.node, duration);
}

// Tabs up to and including the unlocked index accept presses, the later ones are locked: with
// index 2 in a row of five, tabs 0 to 2 are open and 3 and 4 are not. The selected tab without a
// sub tab is not repainted, so it keeps the colour that SelectTab gave it.
void PartyPlanningController::UpdateTabColors() {
    const auto& tabs = TabsCurrent();
    for (int i = 0; i < std::ssize(tabs); ++i) {
        PlanningStepTab& tab = *tabs[i];
        if (i > tabCurrentStepIndex) {
            tab.SetColor(colorTabLocked);
            tab.SetSubTabColor(colorTabLocked);
            tab.SetInteractable(false);
            continue;
        }
        tab.SetInteractable(true);
        if (i != tabSelectedIndex || tab.IsSubTabSet()) {
            tab.SetColor(colorTabDeselected);
            if (!tab.IsSelected()) tab.SetSubTabColor(colorTabDeselected);
        }
    }
}

// The planner's countdown

void PartyPlanningController::SetCurrentTimerEnabled(bool isEnabled, int topPadding) {
    // Concerns the unlocked step's tab, which need not be the selected one.
    if (PlanningStepTab* tab = TabAt(tabCurrentStepIndex)) tab->SetTimerEnabled(isEnabled, topPadding);
}

// Starts or resumes the countdown on the unlocked step's tab. A value of 1 or more sets a new
// deadline, and anything lower keeps the stored one, which is how OnEnable resumes with -1. Given
// 90 seconds at clock time 100, the deadline is 190; resumed at 130, the label starts from 60.
// With no deadline above 0, no countdown starts.
void PartyPlanningController::StartTabTimer(int secondsLeft) {
    PlanningStepTab* tab = TabAt(tabCurrentStepIndex);
    if (!tab) return;
    // The planning moved on while the window was away: the tab that it left shows no time, not even a stopped one.
    if (timerTab && timerTab.Get() != tab) {
        if (auto* timer = timerTab->CurrentTimer() ? timerTab->CurrentTimer()->node->Get<Timer>() : nullptr)
            timer->StopCountdown();
        timerTab->SetTimerEnabled(false, topPaddingTimerOff);
    }
    timerTab = tab;
    if (secondsLeft >= 1) {
        SetCurrentTimerEnabled(true, topPaddingTimerOn);
        expirationTime = Now() + secondsLeft;
    }
    if (!(expirationTime > 0)) return;
    // The cast drops the fraction, so less than a full second left counts as run out.
    const int remaining = static_cast<int>(expirationTime - Now());
    if (remaining <= 0) return OnTabTimerEnd();
    Label* label = tab->CurrentTimer();
    Timer* timer = label ? label->node->GetOrAdd<Timer>() : nullptr;
    if (!timer) return;
    SetCurrentTimerEnabled(true, topPaddingTimerOn);
    // An earlier start may have connected the same label's timer, so the old connection goes first
    // and each tick is handled once.
    timer->onTick.Disconnect(this);
    timer->onTick.Connect(this, &PartyPlanningController::OnTabTimerTick);
    timer->StartCountdown(remaining, this, {this, &PartyPlanningController::OnTabTimerEnd});
    // Writes the time at once, so the label does not show old text until a tick arrives.
    OnTabTimerTick(remaining);
}

void PartyPlanningController::OnTabTimerTick(int seconds) {
    if (!timerTab || !timerTab->CurrentTimer()) return;
    Translation::SetText(timerTab->CurrentTimer(), FormatPlannerTime(seconds), true);
}

// Up to 86399 seconds the time is a clock, and from 86400 on it is the long form. Without a party
// center the long form is built here from the shared rules, with the unit words translated and put
// in lower case.
std::string PartyPlanningController::FormatPlannerTime(int seconds) {
    if (seconds < SecondsInADay) return Utilities::TimeFormat(seconds);
    if (PartyCenterController::instance) return PartyCenterController::instance->GetFormattedRemainingTime(seconds);
    const auto word = [](std::string_view tag) { return ToLower(Translate(tag)); };
    return PartyCenterRules::FormatRemainingTime(
        seconds, {word("global_time_days_short"), word("global_time_hours_short"), word("global_time_minutes_short")});
}

// The 0 is what SelectTab reads as "no planner at work": from now on a press on the unlocked step
// can lead to hiring.
void PartyPlanningController::OnTabTimerEnd() {
    expirationTime = 0;
    if (timerTab) timerTab->SetTimerEnabled(false, topPaddingTimerOff);
}

// Completing a step

void PartyPlanningController::OnStepCompleted(bool switchToUnlockedTab) {
    if (currentPlanning != WeddingSubtasksKey) {
        GetPartyPlanningData(switchToUnlockedTab, nullptr);
        // The request has only been sent, so this still addresses the tab of the step just
        // finished. Its time disappears at once, and the answer puts the countdown on the step
        // unlocked next.
        SetCurrentTimerEnabled(false, topPaddingTimerOff);
        return;
    }
    // Tasks move on without asking the server for the position: in a row of five, finishing index
    // 1 unlocks 2, and finishing index 4 stays at 4.
    const int last = std::ssize(TabsCurrent()) - 1;
    OpenWeddingSubtasks(partyId, tabSelectedIndex, std::min(tabSelectedIndex + 1, last), isNotBridesmaid);
}

// A wedding's bridesmaid tasks

void PartyPlanningController::OpenWeddingSubtasks(const std::string& forPartyId, int currentIndex, int unlockedIndex,
                                                  bool notBridesmaid) {
    // The indices and panels belong to another row. If they stayed, an old selection of 2 would
    // make SelectTab(2) return early as already chosen, and the task's panel would never show.
    if (currentPlanning != WeddingSubtasksKey) {
        tabSelectedIndex = -1;
        tabCurrentStepIndex = -1;
        DestroyPanels();
    }
    partyId = forPartyId;
    isNotBridesmaid = notBridesmaid;
    ++openings;
    node->SetActive(true);
    if (currentIndex < 0) {
        GetCurrentTask(partyId, {this, [this, unlockedIndex](int index) { ShowSubtask(index, unlockedIndex); }});
    } else {
        ShowSubtask(currentIndex, unlockedIndex);
    }
}

void PartyPlanningController::GetCurrentTask(const std::string& forPartyId, Callback<int> onStepFound) {
    PostFields fields{{"step", StepBridesmaids}};
    if (!forPartyId.empty()) fields.Add("party_id", forPartyId);
    WebCom::instance->Request(this, "party/planning/bridesmaids/get/tasks", std::move(fields),
                              [this, onStepFound](const Json& answer) { OnGetCurrentTaskDone(answer, onStepFound); },
                              {.busy = true});
}

// Task numbers count from 1, so the key "3" gives index 2. Given task 1 with status "2" and task 2
// with status "0", the result is 1. A key that is not a number gives -1, the same as no task
// found.
int PartyPlanningController::FindCurrentTask(const Json& tasks) {
    if (!tasks.IsObject()) return -1;
    for (const auto& [number, task] : tasks.Members()) {
        const std::string status = task["status"].Text();
        if (status == "1" || status == "0") return ParseInt(number).value_or(0) - 1;
    }
    return -1;
}

void PartyPlanningController::OnGetCurrentTaskDone(const Json& answer, Callback<int> onStepFound) {
    if (!answer.IsObject()) return CloseIfUnseen();
    if (IsRefusal(answer)) {
        Close();
        ShowMessage(answer);
        return;
    }
    const int index = FindCurrentTask(answer["tasks"]);
    // With no task under way there is nothing to show: an open window would be an empty veil over the scene.
    if (index < 0) return Close();
    onStepFound(index);
}

// The tab is selected before the unlocked index is raised. In the other order, SelectTab could
// take the task for an unlocked step without a planner, and open the hiring popup instead of the
// panel. Taking the larger index keeps the shown task open even when the caller passed -1 as
// unlocked.
void PartyPlanningController::ShowSubtask(int index, int unlockedIndex) {
    FadeIn();
    currentPlanning = WeddingSubtasksKey;
    planningType = "3";
    ShowRows(true);
    SelectTab(index, false);
    tabCurrentStepIndex = std::max(index, unlockedIndex);
    UpdateTabColors();
    // The last task's tab is there for a bridesmaid only.
    if (!weddingSubtasksTabs.empty()) weddingSubtasksTabs.back()->node->SetActive(!isNotBridesmaid);
}

// The rows share one container, so each tab in all three has to let go of its panel, or it would
// keep pointing at a destroyed one.
void PartyPlanningController::DestroyPanels() {
    panelsContainer->DestroyChildren();
    for (const auto* row : {&engagementTabs, &weddingTabs, &weddingSubtasksTabs})
        for (const Ref<PlanningStepTab>& tab : *row) tab->goPanel = {};
}

// Closing

void PartyPlanningController::CloseIfUnseen() {
    // A window that has not faded in yet would stay an invisible cover over the scene.
    if (node->GetOrAdd<Group>()->Alpha() == 0) Close();
}

// Fades a visible window out and hides an unseen one at once. The state is reset straight away,
// not after the fade. Tasks lose their panels, indices and deadline, while her own planning keeps
// them, so that it can reopen on the step she left.
void PartyPlanningController::Close() {
    Group* group = node->GetOrAdd<Group>();
    if (group->Alpha() > 0) {
        // The fade remembers the opening it belongs to: started at opening 3 and overtaken by
        // opening 4, it ends without hiding the window.
        FadeCanvasGroupOut(group, Transitions::kDuration, {this, [this, opening = openings] {
                                                               if (opening == openings) node->SetActive(false);
                                                           }});
    } else {
        node->SetActive(false);
    }
    if (currentPlanning == WeddingSubtasksKey) {
        DestroyPanels();
        expirationTime = 0;
        tabSelectedIndex = -1;
        tabCurrentStepIndex = -1;
        if (isNotBridesmaid) {
            // Lowered before the call, so that a value set during the call is not overwritten
            // afterwards.
            isNotBridesmaid = false;
            if (PartyCenterController::instance) PartyCenterController::instance->OnOrganizePartyClick();
        }
    }
    partyId.clear();
}

// The step's information

void PartyPlanningController::OnPressInfoPopupOpen(const std::string& heading, const std::string& description,
                                                   Ref<Node> infoItemTemplate) {
    Translation::SetText(txtInfoHeading, heading);
    Translation::SetText(txtInfoDescription, description);
    if (infoItemTemplate) {
        Node* copy = infoItemTemplate->Clone(trInfoItemContainer);
        // Wherever the step's layout had put it, the copy stands in the middle of its place.
        copy->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        copy->SetPivot({0.5f, 0.5f});
        copy->SetAnchoredPosition({});
        copy->SetActive(true);
    }
    infoPopup->Show();
}

void PartyPlanningController::OnPressInfoPopupClose() {
    // The copied item is removed only once the popup has finished hiding, so it does not vanish
    // from a popup still in view.
    infoPopup->Hide({this, [this] { trInfoItemContainer->DestroyChildren(); }});
}

} // namespace velmora
