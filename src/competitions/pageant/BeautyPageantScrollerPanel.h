/*
 * Declares the history panel, which is at once the list's delegate and the target of drags and
 * taps. Callers fill it through SetData and UpdateData and move it with Show and Hide, which start
 * a slide and return before it ends.
 */
#pragma once

#include <vector>

#include "competitions/pageant/BeautyPageantScrollerCellView.h"
#include "engine/input/Handlers.h"
#include "engine/ui/scroll/RecyclingScroller.h"

namespace velmora {

class BeautyPageant;
class BeautyPageantJudge;

/// Her pageant history, which pulls up from below: her own duels newest first, with their claims and reviews.
class BeautyPageantScrollerPanel : public Component, public ScrollerDelegate, public DragHandler, public PressHandler {
public:
    static constexpr float kSlideSeconds = 0.15f;

    void Show();
    // Stores the action that runs each time the panel has slid shut, then opens it.
    void Show(Action onHide);
    void Hide();
    void OnPressBack() { Hide(); }
    void OnPressCollectAll();
    /// Appends rows.
    void SetData(const std::vector<BeautyPageantDataPtr>& list);
    /// Puts one row first.
    void SetData(BeautyPageantDataPtr record);
    /// Replaces the row of the same duel; a duel that is not listed is dropped.
    void UpdateData(BeautyPageantDataPtr record);
    void ClearData();
    // Call after a change to the unclaimed totals in panelMain, which hold the amounts shown on
    // the button.
    void UpdateCollectAllStatus();
    void ReloadFromCurrentPosition();

    void OnPressCellView(BeautyPageantScrollerCellView& cell);
    void OnPressCellViewCollect(BeautyPageantScrollerCellView& cell);
    void OnPressCellViewWaiting(BeautyPageantScrollerCellView& cell);
    void OnPressCellViewPreview(BeautyPageantScrollerCellView& cell);

    // The scroller's rows.
    int GetNumberOfCells(RecyclingScroller& scroller) override;
    float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) override;
    CellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) override;

    // The drag area.
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    bool IsOpen() const { return isOpen; }
    bool IsDragActive() const { return isDragActive; }
    const std::vector<BeautyPageantDataPtr>& Rows() const { return scrollerData; }

    // The end the panel is bound for, not where it is: true from the first moment of an opening
    // slide.
    bool isOpen = false;
    // Set from the start of a drag until the slide after it arrives, not merely while the finger
    // is down.
    bool isDragActive = false;
    PIECE(RecyclingScroller, recycledList);
    PIECE(Button, goCollectAllButton);

private:
    void OnCreate() override;
    void OnRectResized() override;
    Routine CalculateLimits();
    /// The heights of the open and closed places, from the visible area.
    bool ReadLimits();
    void SetPosition(const Pointer& pointer);
    float PointerHeight(const Pointer& pointer) const;
    void Slide();
    Routine MoveToPositionRoutine(float duration);
    void SetHeight(float height);
    BeautyPageantDataPtr RowOfDuel(const std::string& duelId) const;
    void OnClaimRewardRequestDone(const Json& answer, const std::string& duelId);
    void OnClaimAllRewardsRequestDone(const Json& answer);
    void OnReviewDuelRequestDone(const Json& answer);
    void ShowClaimedOnCell(const BeautyPageantData& row);

    PIECE(BeautyPageant, panelMain);
    PIECE(BeautyPageantJudge, panelJudge);
    PIECE(Node, rectVisibleArea);
    PIECE(BeautyPageantScrollerCellView, cellViewTemplate);
    PIECE(Label, txtRewardAmount);
    PIECE(Label, txtKeysRewardAmount);
    PIECE(Button, btnClose);

    std::vector<BeautyPageantDataPtr> scrollerData;
    bool isClaimingReward = false;
    bool isReviewingDuel = false;
    // True while a CalculateLimits routine waits for the end of its frame.
    bool isLimitPending = false;
    // Height of the panel above the finger that took hold of it; negative when the finger is
    // higher.
    float dragYOffset = 0;
    // World heights, both 0 until ReadLimits first succeeds, which Show takes as the sign to read
    // them.
    float dragYMax = 0;
    float dragYMin = 0;
    Action onHide;
    // The slide under way, kept so that a new one or a change of size can stop it.
    RoutineHandle slide;
};

} // namespace velmora
