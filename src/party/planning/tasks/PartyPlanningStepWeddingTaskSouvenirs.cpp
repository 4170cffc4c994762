/*
 * Shows a timed job from the server's answers and sends the presses that start and finish it.
 * Enabling the panel, an answered job request and the end of the countdown all ask for the task
 * again, and OnTaskAnswer redraws from what comes back. It settles the reward button and
 * isStepCompleted before it calls ShowJob, which relies on both: it may hide that button again,
 * and it offers a start only while the goal is not reached.
 */
#include "party/planning/tasks/PartyPlanningStepWeddingTaskSouvenirs.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/time/Time.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepWeddingTaskSouvenirs);

void PartyPlanningStepWeddingTaskSouvenirs::OnCreate() {
    goButtonStart->onClick.Connect(this, &PartyPlanningStepWeddingTaskSouvenirs::OnPressStartButton);
    goButtonFinish->onClick.Connect(this, &PartyPlanningStepWeddingTaskSouvenirs::OnPressFinishButton);
    goGetRewardButton->onClick.Connect(this, &PartyPlanningStepWeddingTaskSouvenirs::OnPressGetRewardButton);
}

void PartyPlanningStepWeddingTaskSouvenirs::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    // The step's key fills the placeholder, so a key of "4" loads "21-4.png".
    rawImgSouvenirs->Load(Replace(TaskImagePath, "{0}", stepKey));
    Translation::SetTextByTag(txtTitle, "planning_souvenirs_title");
    Translation::SetTextByTag(txtDescription, "planning_souvenirs_description");
    Translation::SetTextByTag(txtGetRewardButton, "planning_bridesmaids_tasks_getreward");
    Translation::SetTextByTag(txtButtonStart, "global_start");
    Translation::SetTextByTag(txtButtonFinish, "global_finish");
}

void PartyPlanningStepWeddingTaskSouvenirs::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    GetTaskData();
}

void PartyPlanningStepWeddingTaskSouvenirs::OnTaskAnswer(const Json& answer) {
    if (!answer.IsObject()) return;
    currentTaskData = {};
    currentTaskData.Parse(answer["task"]);
    goGetRewardButton->node->SetActive(currentTaskData.status == "2" && currentTaskData.isRewardAvailable());
    const int made = ParseInt(answer["souvenirsCount"].Text()).value_or(0);
    const int toMake = ParseInt(answer["souvenirsToMake"].Text()).value_or(0);
    Translation::SetText(txtSouvenirsProgress, Translate("planning_souvenirs_ready", made, toMake));
    // Only the answer in which she reaches the goal completes the task, never the first that she sees.
    if (made >= toMake && !isFirstLoad && !isStepCompleted) InvokeStepCompleteAction();
    // Must follow the check above, which compares this answer with the one before. With 5 to make,
    // going from 4 to 5 completes the step once; a later 5 of 5 finds the flag set and does
    // nothing.
    isStepCompleted = made >= toMake;
    ShowJob(answer["activeJob"]);
    isFirstLoad = false;
}

// "0" means no job is running, "1" that one is, and "2" that its time is over and it waits to be
// finished. Another status matches no branch and leaves the controls as they were.
void PartyPlanningStepWeddingTaskSouvenirs::ShowJob(const Json& job) {
    const std::string jobStatus = job["status"].Text();
    if (jobStatus == "0") {
        goButtonStart->node->SetActive(!isStepCompleted);
        goButtonFinish->node->SetActive(false);
        goProgressBar->SetActive(false);
    } else if (jobStatus == "1") {
        goButtonStart->node->SetActive(false);
        goButtonFinish->node->SetActive(false);
        goProgressBar->SetActive(true);
        goGetRewardButton->node->SetActive(false);
        // The extra second makes up for the cut to whole seconds: 30 left becomes 31, so the label
        // starts at 30, and the task is asked for about a second after the job's time is over.
        timeLeft = static_cast<float>(ParseDouble(job["timeLeft"].Text()).value_or(0)) + 1;
        timeTotal = static_cast<float>(ParseDouble(job["totalTime"].Text()).value_or(0));
        // An earlier countdown has to end first, or both would write the same label and each would
        // ask for the task.
        StopAllRoutines();
        timer = StartRoutine(UpdateTimerRoutine(Ref<Label>(txtProgressTimer.Get()), timeLeft));
    } else if (jobStatus == "2") {
        goButtonStart->node->SetActive(false);
        goButtonFinish->node->SetActive(true);
        goProgressBar->SetActive(true);
        goGetRewardButton->node->SetActive(false);
        imgProgressFill->SetNormalizedValue(1);
        txtProgressTimer->SetText(Utilities::TimeFormat(0));
    }
}

// Counts towards a fixed end on the real clock, so uneven steps do not add up to a drift. With 15
// of 60 seconds left the bar stands at 0.75; without a total it is left alone, which avoids
// dividing by zero.
Routine PartyPlanningStepWeddingTaskSouvenirs::UpdateTimerRoutine(Ref<Label> label, float secondsLeft) {
    if (secondsLeft <= 0) co_return;
    const double end = Time::RealSinceStart() + secondsLeft;
    while (Time::RealSinceStart() < end) {
        if (label) {
            timeLeft = static_cast<float>(end - Time::RealSinceStart());
            if (timeTotal > 0) imgProgressFill->SetNormalizedValue(1 - timeLeft / timeTotal);
            label->SetText(Utilities::TimeFormat(static_cast<int>(timeLeft)));
        }
        co_await FixedStep();
    }
    GetTaskData();
}

// Her jobs

void PartyPlanningStepWeddingTaskSouvenirs::OnPressStartButton() {
    if (!IsLoading()) JobRequest("party/planning/bridesmaids/start/souvenirs");
}

void PartyPlanningStepWeddingTaskSouvenirs::OnPressFinishButton() {
    if (!IsLoading()) JobRequest("party/planning/bridesmaids/try/souvenirs");
}

// The route itself names the task, so the fields go without "task_id". Any object answer, accepted
// or not, leads to a fresh look at the task.
void PartyPlanningStepWeddingTaskSouvenirs::JobRequest(const char* route) {
    WebCom::instance->Request(
        this, route, TaskFields({}, false),
        [this](const Json& answer) {
            if (!answer.IsObject()) return;
            if (answer.Has("message")) GUIManager::instance->ShowNotification(answer["message"].Text());
            GetTaskData();
        },
        Loading());
}

void PartyPlanningStepWeddingTaskSouvenirs::OnPressGetRewardButton() {
    if (!IsLoading()) ClaimTaskRewardRequest(goGetRewardButton->node, false);
}

} // namespace velmora
