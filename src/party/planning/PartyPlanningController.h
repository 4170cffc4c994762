#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/PlanningStepTab.h"
#include "ui_kit/animators/TransitionsBehaviour.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

class PartyPlanningHirePlanner;

/// The planning window over the party center: a row of step tabs for the planning under way (her engagement, her
/// wedding, or a wedding's bridesmaid tasks) and, below it, the panel of the chosen step. The server says how far the
/// planning has come and how long the hired planner still works; tabs after the unlocked step are locked, and the
/// unlocked one counts the planner's time down. The step keys and the rows are listed in docs/planning.md.
class PartyPlanningController : public TransitionsBehaviour {
public:
    using PartyPlanningStepPanel = velmora::PartyPlanningStepPanel;
    using UnderlineTab = PlanningStepTab;

    static constexpr const char* StepBridesmaids = "bridesmaids";
    static constexpr int SecondsInADay = 86400;
    static constexpr const char* EngagementKey = "engagement";
    static constexpr const char* WeddingKey = "wedding";
    static constexpr const char* WeddingSubtasksKey = "weddingSubtasks";

    /// Her own engagement or wedding, with the planner popup for when her planner's time has run out.
    void Open(PartyPlanningHirePlanner* planner, bool switchToCurrentTab);
    /// A wedding's bridesmaid tasks: `currentIndex` -1 asks the server which task is under way.
    void OpenWeddingSubtasks(const std::string& partyId, int currentIndex, int unlockedIndex, bool isNotBridesmaid);
    void Close();
    void OnPressCloseButton() { Close(); }
    void OnPressTab(int index);
    void OnPressSubTab(int index);
    /// A locked tab takes no tap; she is told that the steps before it come first.
    void OnPressLockedTab(int index);
    void SelectTab(int index, bool isSub);
    /// A step reports that it is done; with `switchToUnlockedTab` the window goes on to the step that it unlocked.
    void OnStepCompleted(bool switchToUnlockedTab);
    void OnPressInfoPopupOpen(const std::string& heading, const std::string& description, Ref<Node> infoItemTemplate);
    void OnPressInfoPopupClose();
    void UpdateTabColors();
    void SetCurrentTimerEnabled(bool isEnabled, int topPadding);
    void GetPartyPlanningData(bool switchToCurrentTab, PartyPlanningHirePlanner* planner);
    void GetCurrentTask(const std::string& partyId, Callback<int> onStepFound);

    const std::vector<Ref<PlanningStepTab>>& TabsCurrent() const;
    ScrollView* ScrollRectCurrent() const;

    /// The planning data's answer, and the subtask list's.
    void OnGetPartyPlanningDataDone(const Json& answer, bool switchToCurrentTab, Ref<PartyPlanningHirePlanner> planner);
    void OnGetCurrentTaskDone(const Json& answer, Callback<int> onStepFound);

    /// The planner's time as a clock, and from a day on as the party center writes long times.
    static std::string FormatPlannerTime(int seconds);

    /// The index of the first task under way ("status" "1" or "0") in the answer's order, or -1.
    static int FindCurrentTask(const Json& tasks);

    int tabSelectedIndex = -1;
    int tabCurrentStepIndex = -1;
    /// On the clock of real seconds since the start: -1 never started here, 0 run out, above 0 counting down.
    double expirationTime = -1;
    /// The party of the open planning; empty for none.
    std::string partyId;
    std::string currentPlanning = EngagementKey;
    std::string planningType = "1";
    bool isNotBridesmaid = false;

    PROPERTY(float, tabScrollDuration, 0.35f);
    PROPERTY(int, topPaddingTimerOn, 15);
    PROPERTY(int, topPaddingTimerOff, 0);
    PROPERTY(Color, colorTabSelected, {});
    PROPERTY(Color, colorTabDeselected, {});
    PROPERTY(Color, colorTabLocked, {});

    PIECE(Node, panelsContainer);

private:
    void OnCreate() override;
    void OnEnable() override;

    void CollectTabs(ScrollView* row, std::vector<Ref<PlanningStepTab>>& tabs);
    void ShowRows(bool subtaskRow);
    void ShowSubtask(int index, int unlockedIndex);
    void DestroyPanels();
    void CloseIfUnseen();
    void StartTabTimer(int secondsLeft);
    void OnTabTimerTick(int seconds);
    void OnTabTimerEnd();
    void MoveUnderline(PlanningStepTab& tab, bool isSub);
    void FadeIn();
    bool IsInRow(int index) const { return index >= 0 && index < std::ssize(TabsCurrent()); }
    PlanningStepTab* TabAt(int index) const { return IsInRow(index) ? TabsCurrent()[index].Get() : nullptr; }
    void MoveTabsScrollRectToTargetTab(PlanningStepTab& target, float duration);
    void ShowTabWhole(int index);

    PIECE(ScrollView, engagementTabsScrollRect);
    PIECE(ScrollView, weddingTabsScrollRect);
    PIECE(ScrollView, weddingSubtasksTabsScrollRect);
    PIECE(CutoutTabSelection, tabSelectedUnderline);
    PIECE(Button, btnClose);
    PIECE(PopupController, infoPopup);
    PIECE(Label, txtInfoHeading);
    PIECE(Label, txtInfoDescription);
    PIECE(Node, trInfoItemContainer);
    PIECE(Button, btnInfoClose);

    std::vector<Ref<PlanningStepTab>> engagementTabs;
    std::vector<Ref<PlanningStepTab>> weddingTabs;
    std::vector<Ref<PlanningStepTab>> weddingSubtasksTabs;
    /// The tab whose label counts the planner's time down.
    Ref<PlanningStepTab> timerTab;
    /// Counts the openings, so that a fade-out that a new opening overtakes leaves the window up.
    int openings = 0;
};

} // namespace velmora
