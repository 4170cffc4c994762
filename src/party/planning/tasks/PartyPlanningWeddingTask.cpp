/*
 * Sends the requests that the wedding tasks share and runs their countdown. A finished countdown
 * and an answered claim both come back to the virtual GetTaskData, so a subclass that overrides it
 * has its own loading repeated too.
 */
#include "party/planning/tasks/PartyPlanningWeddingTask.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/time/Time.h"
#include "engine/ui/layout/Layout.h"
#include "shell/GUIManager.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

PostFields PartyPlanningWeddingTask::TaskFields(PostFields more, bool withTaskId) const {
    if (withTaskId) more.Add("task_id", stepKey);
    more.Add("step", TasksStep);
    if (!PartyId.empty()) more.Add("party_id", PartyId);
    return more;
}

void PartyPlanningWeddingTask::GetTaskData() {
    WebCom::instance->Request(
        this, "party/planning/bridesmaids/get/task", TaskFields(),
        [this](const Json& answer) {
            // Fades in for whatever answer arrives, even one that a subclass's OnTaskAnswer then
            // ignores.
            FadeInPanel();
            OnTaskAnswer(answer);
        },
        Loading());
}

// Countdowns

void PartyPlanningWeddingTask::StartCountdown(Label* timer, double seconds) {
    // Stopped before the check, so a wait of under a second also cancels the old countdown. Such a
    // wait starts none and asks for nothing, which keeps an answer with 0 seconds left from
    // causing request after request.
    countdown.Stop();
    if (seconds < 1) return;
    countdown = StartRoutine(UpdateNextMoveTimer(Ref<Label>(timer), seconds));
}

void PartyPlanningWeddingTask::ShowTime(Label& timer, double seconds) {
    // Fractions are cut off: 59.9 seconds show as 59.
    const std::string text = Utilities::TimeFormat(static_cast<int>(seconds));
    if (Translation::isRTL) {
        timer.SetText(text);
        Layout::Rebuild(*timer.node);
    }
    Translation::SetText(&timer, text);
}

Routine PartyPlanningWeddingTask::UpdateNextMoveTimer(Ref<Label> timer, double seconds) {
    const double end = Time::RealSinceStart() + seconds;
    while (Time::RealSinceStart() < end) {
        // A label that is gone only skips the drawing; the task is still asked for at the end.
        if (timer) ShowTime(*timer, end - Time::RealSinceStart());
        co_await FixedStep();
    }
    GetTaskData();
}

// The reward

void PartyPlanningWeddingTask::ClaimTaskRewardRequest(Node* from, bool fliesRewards) {
    const Ref<Node> start(from);
    WebCom::instance->Request(
        this, "party/planning/bridesmaids/get/task/reward", TaskFields(),
        [this, start, fliesRewards](const Json& answer) { OnClaimTaskRewardRequestDone(start, fliesRewards, answer); },
        Loading());
}

void PartyPlanningWeddingTask::OnClaimTaskRewardRequestDone(Ref<Node> from, bool fliesRewards, const Json& received) {
    if (!received.IsObject()) return;
    // The result may come wrapped in "tasks" or stand at the top level.
    const Json& answer = received.Has("tasks") ? received["tasks"] : received;
    if (answer.Has("status")) {
        ShowMessage(answer);
        if (IsAccepted(answer)) {
            if (fliesRewards)
                for (const Json& reward : answer["rewards"].Items())
                    if (reward.IsObject() && reward["item"].IsObject() && reward["item"].Has("thumb"))
                        FlyReward(from, reward["item"]["thumb"].Text());
            // Refreshed for each accepted claim, whether or not pictures fly.
            GUIManager::instance->UpdatePlayerResources();
        }
    }
    // Also reached after a refusal, so the panel shows the server's state again.
    GetTaskData();
}

} // namespace velmora
