#pragma once

#include <string>

#include "core/net/PostFields.h"
#include "core/net/RequestSettings.h"
#include "engine/ui/Label.h"
#include "party/planning/PartyPlanningStepPanel.h"
#include "party/planning/games/bridesmaids/BridesmaidTaskData.h"

namespace velmora {

/// What the wedding tasks of a bride's bridesmaids share: their requests name the task and the wedding, their
/// countdowns ask for the task again at their end, and their reward flies from the reward button.
class PartyPlanningWeddingTask : public PartyPlanningStepPanel {
public:
    /// The step of every task request.
    static constexpr const char* TasksStep = "bridesmaids";

    /// "task_id" = the task's key, "step" and, within a wedding, "party_id", besides `more`.
    PostFields TaskFields(PostFields more = {}, bool withTaskId = true) const;

    BridesmaidTaskData currentTaskData;

protected:
    /// Asks for the task with the overlay up; `OnTaskAnswer` has it while the panel lives. A countdown's end and a
    /// claimed reward ask through it too, so a task that reads more with its task reads that again as well.
    virtual void GetTaskData();
    virtual void OnTaskAnswer(const Json& answer) = 0;

    /// Counts down on `timer`, and asks for the task once at the end.
    void StartCountdown(Label* timer, double seconds);
    void StopCountdown() { countdown.Stop(); }
    /// Shows `seconds` on the label, from the right as well.
    static void ShowTime(Label& timer, double seconds);

    /// Claims the task's reward; its pictures fly from `from`.
    void ClaimTaskRewardRequest(Node* from, bool fliesRewards);

private:
    Routine UpdateNextMoveTimer(Ref<Label> timer, double seconds);
    void OnClaimTaskRewardRequestDone(Ref<Node> from, bool fliesRewards, const Json& answer);

    RoutineHandle countdown;
};

} // namespace velmora
