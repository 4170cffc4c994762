/*
 * Shows one colour's count as "progress/needed" until the need is met, then a completed mark
 * instead.
 */
#include "events/puzzles/EventBlocks3RequiredBlockView.h"

namespace velmora {

REGISTER_COMPONENT(EventBlocks3RequiredBlockView);

bool EventBlocks3RequiredBlockView::UpdateProgress(int newProgress) {
    if (isCompleted) return true;
    progress = newProgress;
    // With 5 needed, 4 shows "4/5" and 5 completes; a lower count later returns early above.
    isCompleted = progress >= needed;
    ShowState();
    return isCompleted;
}

void EventBlocks3RequiredBlockView::SetAsCompleted() {
    isCompleted = true;
    ShowState();
}

void EventBlocks3RequiredBlockView::ShowState() {
    completedMark->SetActive(isCompleted);
    progressObject->SetActive(!isCompleted);
    if (!isCompleted) txtProgress->SetText(fmt::format("{}/{}", progress, needed));
}

} // namespace velmora
