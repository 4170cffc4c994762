/*
 * Runs the bridesmaids step from one server answer that feeds both of its faces, the invitations
 * and the task list. Showing the panel picks the face by `IsSubTab` and asks for the data;
 * `OnGetStepDataDone` then settles the completion and hands the answer to `ReadBridesmaids` and
 * `ReadTasks`. Removing a bridesmaid, claiming a reward and the end of a countdown lead to a new
 * request for the data, so the lists follow the server. Requests that change something are held
 * back while `IsLoading`, and `Loading` keeps the overlay up for them.
 */
#include "party/planning/games/bridesmaids/PartyPlanningStepBridesmaids.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "party/center/PartyCenterController.h"
#include "party/planning/PartyPlanningController.h"
#include "shell/GUIManager.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepBridesmaids);

void PartyPlanningStepBridesmaids::OnCreate() {
    bridesmaids.Initiate<InvitationView>(recycledListGuests.Get());
    bridesmaids.onClick.Connect(this, &PartyPlanningStepBridesmaids::OnPressInvitationView);
    goInviteButton->onClick.Connect(this, &PartyPlanningStepBridesmaids::OnPressInvite);
    invitees.Bind({.search = ladyNameSearchPanel,
                   .send = btnExpandSend,
                   .isInvited = [this](const std::string& ladyId) { return IsBridesmaid(ladyId); },
                   .isBusy = [this] { return IsLoading(); }});
    btnExpandSend->onClick.Connect(this, &PartyPlanningStepBridesmaids::OnPressExpandMenuSend);
    btnExpandProfile->onClick.Connect(this, &PartyPlanningStepBridesmaids::OnPressExpandMenuProfile);
    goRemoveButton->onClick.Connect(this, &PartyPlanningStepBridesmaids::OnPressExpandMenuRemove);
    taskViewTemplate->SetActive(false);
    taskProgressRowTemplate->SetActive(false);
}

void PartyPlanningStepBridesmaids::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    windowDialogs.Lift(*node, {ladyNameSearchPanel->node, popupTaskProgress->node});
}

void PartyPlanningStepBridesmaids::OnDisable() {
    PartyPlanningStepPanel::OnDisable();
    windowDialogs.Close();
}

void PartyPlanningStepBridesmaids::OnDetach() {
    windowDialogs.Drop();
}

void PartyPlanningStepBridesmaids::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    // The same panel serves the tab and its sub tab, so the choice is made again each time it is
    // shown.
    goInviteContent->SetActive(!IsSubTab);
    goTasksContent->SetActive(IsSubTab);
    GetStepData();
}

void PartyPlanningStepBridesmaids::OnGetStepDataDone(const Json& answer) {
    const bool isCompleted = ReadCompleted(answer);
    // Only a change seen between two answers is reported: a step that is already completed in the
    // first answer runs no action.
    if (!isFirstLoad && !isStepCompleted && isCompleted) {
        isStepCompleted = true;
        if (ActionStepComplete) ActionStepComplete(false);
    }
    // Has to stand before `ReadBridesmaids`, which decides by it whether the remove button shows.
    isStepCompleted = isCompleted;
    ReadBridesmaids(answer["data"]);
    ReadTasks(answer["data"]);
    isFirstLoad = false;
}

// Bridesmaids

void PartyPlanningStepBridesmaids::ReadBridesmaids(const Json& data) {
    const std::string count = data["bridesmaidsCount"].Text();
    const std::string most = data["maxBridesmaids"].Text();
    // A maximum of "false", in any case, means that none is shown: "3" and "5" give "3/5", while
    // "3" and "False" give "3".
    txtItems->SetText(ToLower(most) != "false" ? count + "/" + most : count);
    const Json& ladies = data["bridesmaids"];
    txtBridesmaids->SetActive(ladies.IsList() && ladies.Size() > 0);
    // An empty list is the answer after she let the last one go, who must not stay listed.
    if (ladies.IsList()) guestsData = InvitationData::ParseList(ladies);
    // The list on screen is left alone in the sub tab, while `guestsData` is kept up to date;
    // returning to the step tab asks for the data anew.
    if (!IsSubTab) {
        bridesmaids.data = guestsData;
        bridesmaids.ReloadFromCurrentPosition();
    }
    goRemoveButton->SetActive(!isStepCompleted);
}

void PartyPlanningStepBridesmaids::OnPressInvitationView(const InvitationData& bridesmaid) {
    // A copy, since the menu's Profile and Remove act on it later, when a new answer may have
    // replaced the list.
    selectedInvitation = bridesmaid;
    txtExpandMenuName->SetText(bridesmaid.name);
    dropdownMenu->Open(InvitationView::RowOf(*recycledListGuests->node, bridesmaid.ladyId));
}

// The menu closes, as every planning step's does, so that it is not still open over the list when she comes back.
void PartyPlanningStepBridesmaids::OnPressExpandMenuProfile() {
    dropdownMenu->Close();
    GUIManager::instance->OpenProfileByLadyId(selectedInvitation.ladyId);
}

void PartyPlanningStepBridesmaids::OnPressExpandMenuRemove() {
    if (IsLoading()) return;
    WebCom::instance->Request(this, "party/planning/bridesmaids/kickout",
                              {{"step", stepKey}, {"lady_id", selectedInvitation.ladyId}},
                              &PartyPlanningStepBridesmaids::OnKickedOut, Loading());
    dropdownMenu->Close();
}

// The overlay comes down with the request, whatever the answer: a garbled one must not leave the panel dead.
void PartyPlanningStepBridesmaids::OnKickedOut(const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsAccepted(answer)) {
        NotifyMessage(answer);
    } else {
        ShowMessage(answer);
    }
    GetStepData();
}

// Invitations

void PartyPlanningStepBridesmaids::OnPressInvite() {
    ladyNameSearchPanel->Show();
}

// By her id, as two ladies may bear one name.
bool PartyPlanningStepBridesmaids::IsBridesmaid(const std::string& ladyId) const {
    return std::ranges::any_of(guestsData,
                               [&](const InvitationData& bridesmaid) { return bridesmaid.ladyId == ladyId; });
}

// While a sending runs, a second tap would send the same invitations again.
void PartyPlanningStepBridesmaids::OnPressExpandMenuSend() {
    if (invitees.IsEmpty() || IsLoading()) return;
    WebCom::instance->Request(this, "party/planning/bridesmaids/send/invitations", invitees.Fields(stepKey),
                              &PartyPlanningStepBridesmaids::OnInvitationsSent, Loading());
}

void PartyPlanningStepBridesmaids::OnInvitationsSent(const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsAccepted(answer)) {
        // Cleared only on acceptance, so a refused sending keeps her choice for another try.
        invitees.Clear();
        ShowInvitationsAway();
    }
    NotifyMessage(answer);
}

// The list shows her bridesmaids only once they say yes, and the notification is soon gone: until then the empty
// list says that her invitations are on their way rather than that she has asked no one.
void PartyPlanningStepBridesmaids::ShowInvitationsAway() {
    if (Node* empty = recycledListGuests->node->Find("txtEmpty"))
        if (auto* label = empty->Get<Label>()) Translation::SetTextByTag(label, "planning_bridesmaids_invited");
}

// Tasks

void PartyPlanningStepBridesmaids::ReadTasks(const Json& data) {
    bool isAllDone = true;
    for (const auto& [id, task] : data["tasks"].Members()) {
        // This entry gets no record and no view, and has no say in whether all tasks are done.
        if (id == "4") continue;
        BridesmaidTaskData record;
        record.Parse(task);
        if (record.status == "1") currentTaskId = id;
        // A task with status "2" whose reward is unclaimed still counts as open and keeps the
        // invite button up; without any task the flag stays true and the button goes.
        isAllDone = isAllDone && record.status != "0" && record.status != "1" && record.isRewarded;
        tasks[id] = record;
        if (!taskViews.contains(id)) AddTaskView(id);
        BridesmaidTaskView& view = *taskViews[id];
        view.Set(record);
        // `Set` runs at every read, but the picture is loaded just once for each view: id "2"
        // loads "img/layout/party-center/weddings/st21/21-2.png".
        if (!view.hasPicture) {
            view.hasPicture = true;
            view.rawImgIcon->Load(Replace(TaskImagePath, "{0}", id));
        }
    }
    // One countdown at a time: a new read starts it afresh from the server's time.
    const auto current = tasks.find(currentTaskId);
    // Each read fills a new record, so `secondsLeft` is -1 unless the answer named a time, and no
    // countdown starts for such a task.
    if (current != tasks.end() && current->second.secondsLeft >= 1 && taskViews[currentTaskId]) {
        // The old routine must not run on beside the new one: both would write to the view, and
        // each would ask for the data at its own end.
        countdown.Stop();
        countdown = StartRoutine(
            TaskCountdown(taskViews[currentTaskId], current->second.secondsLeft, current->second.totalSeconds));
    }
    goInviteButton->SetActive(!isAllDone);
}

void PartyPlanningStepBridesmaids::AddTaskView(const std::string& id) {
    BridesmaidTaskView* view = Utilities::AddChild(trTasksParent.Get(), taskViewTemplate);
    // The id as node name is how the handlers find the task again, and what the reward request
    // sends as "task_id".
    view->node->name = id;
    // The handlers hold a `Ref` instead of the bare pointer, so a view that is gone reaches them
    // as null.
    const Ref<BridesmaidTaskView> ref(view);
    view->goBridesmaidsInfoButton->onClick.Connect(this, [this, ref] { OnPressTaskProgressInfo(ref.Get()); });
    view->goButton->onClick.Connect(this, [this, ref] { OnPressTaskGo(ref.Get()); });
    view->goRewardButton->onClick.Connect(this, [this, ref] { OnPressTaskClaimReward(ref.Get()); });
    taskViews[id] = ref;
}

Routine PartyPlanningStepBridesmaids::TaskCountdown(Ref<BridesmaidTaskView> view, double secondsLeft,
                                                    int totalSeconds) {
    // A fixed end in real time keeps the lengths of the steps from adding up to a drift. With 5400
    // of 10800 seconds left the bar stands at 1 - 5400 / 10800 = 0.5.
    const double end = Time::RealSinceStart() + secondsLeft;
    while (end > Time::RealSinceStart()) {
        if (view) view->ShowTimeLeft(end - Time::RealSinceStart(), totalSeconds);
        co_await FixedStep();
    }
    // The task's new state comes from the server; if that still names a second or more,
    // `ReadTasks` starts another countdown.
    GetStepData();
}

void PartyPlanningStepBridesmaids::OnPressTaskProgressInfo(BridesmaidTaskView* taskView) {
    if (!taskView) return;
    const auto task = tasks.find(taskView->node->name);
    if (task == tasks.end()) return;
    trTaskProgressRows->DestroyChildren();
    if (task->second.bridesmaidProgressData) {
        for (const auto& [name, count] : *task->second.bridesmaidProgressData) {
            Node* row = Utilities::AddChild(trTaskProgressRows.Get(), taskProgressRowTemplate.Get());
            row->Find("txtName")->Get<Label>()->SetText(name);
            row->Find("txtCount")->Get<Label>()->SetText(std::to_string(count));
        }
    }
    popupTaskProgress->Show();
}

// The go button shows only on the task under way, which is the one that opens.
void PartyPlanningStepBridesmaids::OnPressTaskGo(BridesmaidTaskView* /*taskView*/) {
    // Ids count from 1 and the index from 0: "3" gives 2, and an id that is no number gives -1.
    const int taskIndex = ParseInt(currentTaskId).value_or(0) - 1;
    // Taken before the close, so that the call below needs nothing from the panel once its window
    // has closed.
    const std::string partyId = PartyId;
    InvokeCloseAction();
    if (!PartyCenterController::instance) return;
    PartyCenterController::instance->partyPlanningController->OpenWeddingSubtasks(partyId, taskIndex, -1, true);
}

void PartyPlanningStepBridesmaids::OnPressTaskClaimReward(BridesmaidTaskView* taskView) {
    if (IsLoading() || !taskView) return;
    const Ref<BridesmaidTaskView> view(taskView);
    WebCom::instance->Request(
        this, "party/planning/bridesmaids/get/task/reward", {{"task_id", taskView->node->name}, {"step", stepKey}},
        [this, view](const Json& answer) { OnRewardClaimed(view.Get(), answer); }, Loading());
}

void PartyPlanningStepBridesmaids::OnRewardClaimed(BridesmaidTaskView* taskView, const Json& received) {
    if (received.IsObject()) {
        // The result may lie under "tasks" or be the answer itself; one without a "status" shows
        // no message and sends no pictures flying.
        const Json& answer = received.Has("tasks") ? received["tasks"] : received;
        if (answer.Has("status")) {
            ShowMessage(answer);
            if (IsAccepted(answer)) {
                for (const Json& reward : answer["rewards"].Items()) {
                    const std::string thumb = reward["item"]["thumb"].Text();
                    if (reward["item"].IsObject() && !thumb.empty())
                        FlyReward(taskView ? taskView->goRewardButton->node : nullptr, thumb);
                }
                GUIManager::instance->UpdatePlayerResources();
            }
        }
    }
    // Reached by an unreadable answer too, since the reward may have been granted and the read
    // shows whether the button should stay.
    GetStepData();
}

} // namespace velmora
