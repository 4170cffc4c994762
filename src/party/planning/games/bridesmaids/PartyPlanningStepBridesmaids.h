/*
 * Keeps the step's state between server answers: the bridesmaids and tasks as last read, the views
 * made for the tasks, and the one routine that counts down. `tasks` and `taskViews` share the task
 * id as key, and `currentTaskId` names the one to count down and to open. The press handlers start
 * from this state, and the private readers refill it.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/games/bridesmaids/BridesmaidTaskData.h"
#include "party/planning/games/bridesmaids/BridesmaidTaskView.h"
#include "party/planning/records/InvitationData.h"
#include "party/planning/views/InvitationView.h"
#include "party/planning/views/InviteePicker.h"
#include "party/planning/views/WindowDialogs.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

/// The bride's bridesmaids step. As a step tab she invites ladies found by name and removes bridesmaids; through its
/// sub tab it lists the wedding tasks that her bridesmaids do, with their progress, countdown, each bridesmaid's
/// share, the way into a task and its reward.
class PartyPlanningStepBridesmaids : public PartyPlanningStepPanel {
public:
    using BridesmaidTaskData = velmora::BridesmaidTaskData;

    static constexpr const char* TaskImagePath = "img/layout/party-center/weddings/st21/21-{0}.png";

    void OnPressInvite();
    void OnPressInvitationView(const InvitationData& bridesmaid);
    void OnPressExpandMenuProfile();
    void OnPressExpandMenuRemove();
    void OnPressExpandMenuSend();
    void OnPressTaskProgressInfo(BridesmaidTaskView* taskView);
    void OnPressTaskGo(BridesmaidTaskView* taskView);
    void OnPressTaskClaimReward(BridesmaidTaskView* taskView);

    InviteePicker invitees;
    /// The name search and the contributions laid over the planning window.
    WindowDialogs windowDialogs;
    // Also what the invitee picker is checked against, so it is refilled in the sub tab as well.
    std::vector<InvitationData> guestsData;
    InvitationData selectedInvitation;
    // Entries are replaced by id and not removed, so a task missing from a later answer stays as
    // last read.
    std::map<std::string, BridesmaidTaskData> tasks;
    // Filled on a task's first appearance; later reads reuse the view, with its handlers and its
    // picture.
    std::map<std::string, Ref<BridesmaidTaskView>> taskViews;
    // Empty until a read finds a task with status "1"; after that it keeps the last such id, even
    // when none is under way.
    std::string currentTaskId;
    // Cleared at the end of the first answer and not set again, so hiding and showing the panel
    // does not restart it.
    bool isFirstLoad = true;

protected:
    void OnCreate() override;
    void OnStarted() override;
    void OnDisable() override;
    void OnDetach() override;
    void OnEnable() override;
    void OnGetStepDataDone(const Json& answer) override;

private:
    void ReadBridesmaids(const Json& data);
    void ReadTasks(const Json& data);
    void AddTaskView(const std::string& id);
    Routine TaskCountdown(Ref<BridesmaidTaskView> view, double secondsLeft, int totalSeconds);
    void OnInvitationsSent(const Json& answer);
    void ShowInvitationsAway();
    void OnKickedOut(const Json& answer);
    // `taskView` is null when the view went away during the request; the pictures then fly from
    // the panel.
    void OnRewardClaimed(BridesmaidTaskView* taskView, const Json& answer);

    bool IsBridesmaid(const std::string& ladyId) const;

    PIECE(Node, goInviteContent);
    PIECE(Button, goInviteButton);
    PIECE(Label, txtItems);
    PIECE(Node, txtBridesmaids);
    PIECE(LadyNameSearchPanel, ladyNameSearchPanel);
    PIECE(ListView, recycledListGuests);
    PIECE(DropdownMenuController, dropdownMenu);
    PIECE(Label, txtExpandMenuName);
    PIECE(Button, btnExpandProfile);
    PIECE(Button, btnExpandSend);
    PIECE(Button, goRemoveButton);
    PIECE(Node, goTasksContent);
    PIECE(BridesmaidTaskView, taskViewTemplate);
    PIECE(Node, trTasksParent);
    PIECE(PopupController, popupTaskProgress);
    PIECE(Node, taskProgressRowTemplate);
    PIECE(Node, trTaskProgressRows);

    RecycledListController<InvitationData> bridesmaids;
    RoutineHandle countdown;
};

} // namespace velmora
