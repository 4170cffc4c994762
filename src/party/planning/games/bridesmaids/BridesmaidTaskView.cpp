#include "party/planning/games/bridesmaids/BridesmaidTaskView.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(BridesmaidTaskView);

void BridesmaidTaskView::Set(const BridesmaidTaskData& task) {
    const bool isStarted = task.status == "1";
    const bool isCompleted = task.status == "2";
    if (txtName) txtName->SetText(Translate("planning_bridesmaids_task_" + task.name));
    txtProgress->SetActive(isStarted || isCompleted);
    txtTimerProgress->SetActive(isStarted);
    goButton->SetActive(isStarted);
    goRewardButton->SetActive(isCompleted && !task.isRewarded);
    if (isStarted) {
        txtProgress->SetText(
            Translate("planning_bridesmaids_tasks_progress", task.progressCurrent, task.progressTotal));
    } else if (isCompleted) {
        txtProgress->SetText(Translate("event_maps_completed"));
        // A task done is shown full, also in a view that never ran its countdown.
        imgProgress->SetValue(1);
    } else if (task.status == "0") {
        imgProgress->SetValue(0);
    }
    goBridesmaidsInfoButton->SetActive(task.bridesmaidProgressData && !task.bridesmaidProgressData->empty());
}

// A task of a name with no known length has `totalSeconds` -1, which the bar's clamping shows full.
void BridesmaidTaskView::ShowTimeLeft(double secondsLeft, int totalSeconds) {
    if (totalSeconds != 0) imgProgress->SetValue(static_cast<float>(1 - secondsLeft / totalSeconds));
    txtTimerProgress->SetText(Utilities::TimeFormat(secondsLeft));
}

} // namespace velmora
