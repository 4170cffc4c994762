/*
 * Moves the top edge of the ranking list in answer to scrolling or to direct calls. OnScroll
 * chooses between the open and closed positions, and ResizeTo starts the tween or jumps there.
 * target holds the latest destination, so OnDisable can finish an interrupted move.
 */
#include "competitions/rankings/list/RankingResizingScroller.h"

#include <algorithm>

namespace velmora {

REGISTER_COMPONENT(RankingResizingScroller);

namespace {

constexpr float kResizeSeconds = 0.15f;

void SetTop(Node& node, float top) {
    node.SetOffsetMax({0, top});
}

} // namespace

void RankingResizingScroller::OnCreate() {
    // Starting from the laid-out offset keeps OnDisable from moving a list that was never resized.
    target = rectTransformScroller->OffsetMax().y;
    recycledList->onValueChanged.Connect(this, [this](Vec2) { OnScroll(); });
}

void RankingResizingScroller::ExpandScrollersContainer() {
    SetTop(*rectTransformContent, expandedPosition);
}

void RankingResizingScroller::RetractScrollersContainer() {
    SetTop(*rectTransformContent, rectactedPosition);
}

void RankingResizingScroller::RetractScroller() {
    ResizeTo(openPosition);
    isOpen = true;
}

void RankingResizingScroller::ExpandScroller() {
    ResizeTo(closedPosition);
    isOpen = false;
}

void RankingResizingScroller::RetractScrollerToBottom() {
    const float ladyInfoHeight = ladyInfoRT->Height();
    const float panelHeight = rectTransformContent->Height();
    // An own-row area of 120 in a container of 900 gives a top of 120 - 900 = -780.
    ResizeTo(ladyInfoHeight - panelHeight);
    isOpen = false;
}

void RankingResizingScroller::ResizeTo(float top) {
    // Stopping the running tween first keeps two routines from writing the same offset.
    resizing.Stop();
    target = top;
    if (!node->IsActiveInTree()) return SetTop(*rectTransformScroller, top);
    resizing = StartRoutine(Resize(kResizeSeconds, rectTransformScroller->OffsetMax().y, top));
}

void RankingResizingScroller::OnDisable() {
    // The list is hidden while its next page or tab loads; it comes back at the size it was going to.
    resizing.Stop();
    SetTop(*rectTransformScroller, target);
}

Routine RankingResizingScroller::Resize(float duration, float start, float end) {
    for (float timeLeft = duration; timeLeft > 0;) {
        // r falls from 1 to 0 as time runs out. Halfway from -489.65 to -211.5 the top is at
        // -350.575; the line after the loop sets the exact end.
        const float r = std::clamp(timeLeft / duration, 0.f, 1.f);
        SetTop(*rectTransformScroller, start + (end - start) * (1 - r));
        co_await NextFrame();
        timeLeft -= Time::Delta();
    }
    SetTop(*rectTransformScroller, end);
}

void RankingResizingScroller::OnScroll() {
    if (!shouldToggle) return;
    const float position = recycledList->ScrollPosition();
    // The gap between the thresholds prevents flicker: with the defaults 10 and 200, a position of
    // 150 keeps whichever state the list is in.
    if (position > closeThreshold && isOpen)
        ExpandScroller();
    else if (position <= openThreshold && !isOpen)
        RetractScroller();
}

} // namespace velmora
