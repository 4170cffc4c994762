/*
 * Fills the row of winners' covers and keeps their scale and drawing order in step with the scroll
 * position. Populating, scrolling and enabling all end in OnScrollerPositionChange, which measures
 * the visible covers against the middle of the scroll area. It remembers the frame drawn on top,
 * so that the former one can be put back when another takes over.
 */
#include "competitions/rankings/winners/RankingWinnersScroller.h"

#include <algorithm>
#include <cmath>

namespace velmora {

REGISTER_COMPONENT(RankingWinnersScroller);

void RankingWinnersScroller::OnCreate() {
    scrollRect->onValueChanged.Connect(this, [this](Vec2) { OnScrollerPositionChange(); });
}

void RankingWinnersScroller::OnEnable() {
    StartRoutine(ScaleAtFrameEnd());
}

Routine RankingWinnersScroller::ScaleAtFrameEnd() {
    co_await EndOfFrame();
    OnScrollerPositionChange();
}

void RankingWinnersScroller::PopulateViews(const std::vector<PlayerRankingData>& rows, RankingController* controller) {
    DisableMagazines();
    // Rows beyond the number of views are dropped, and views without a row stay hidden.
    for (size_t i = 0; i < rows.size() && i < currentLadyViews.size(); ++i) {
        currentLadyViews[i]->node->SetActive(true);
        currentLadyViews[i]->PopulateView(rows[i], controller);
    }
    // Puts the first row's view between its neighbours: siblings in the order 1, 2, 3 become 2, 1,
    // 3, and the snapper then selects index 1.
    if (currentLadyViews.size() > 1) currentLadyViews[0]->node->SetSiblingIndex(1);
    cellSnapper->DirectlySelectChildByIndex(1);
    OnScrollerPositionChange();
}

void RankingWinnersScroller::DisableMagazines() {
    for (LastWinnerLadyView* view : currentLadyViews) view->node->SetActive(false);
}

void RankingWinnersScroller::OnScrollerPositionChange() {
    LastWinnerLadyView* front = nullptr;
    for (LastWinnerLadyView* view : currentLadyViews) {
        if (!view->node->IsActiveInTree()) continue;
        ScaleBasedOnPosition(*view);
        // On equal distances the earlier view stays in front, and a nearer view takes over only if
        // it shows another lady.
        if (!front || (DistanceFromMiddle(*view) < DistanceFromMiddle(*front) &&
                       view->LadyData().ladyId != front->LadyData().ladyId))
            front = view;
    }
    if (canvasTopElement && (!front || canvasTopElement.Get() != front->frameContainer.Get()))
        canvasTopElement->SetDrawsOnTop(false);
    canvasTopElement = nullptr;
    if (!front) return;
    canvasTopElement = front->frameContainer.Get();
    canvasTopElement->SetDrawsOnTop(true);
}

float RankingWinnersScroller::DistanceFromMiddle(const LastWinnerLadyView& view) const {
    return std::abs(view.node->CanvasBounds().Center().x - scrollRect->node->CanvasBounds().Center().x);
}

void RankingWinnersScroller::ScaleBasedOnPosition(LastWinnerLadyView& view) const {
    // With the default values, a cover 160 units off the middle gets 1 - 0.1 = 0.9, and from 320
    // units on it stays at 0.8.
    const float scale = std::clamp(1 - shrinkPerUnit * DistanceFromMiddle(view), smallestScale, 1.f);
    view.frameContainer->SetScale(scale);
}

} // namespace velmora
