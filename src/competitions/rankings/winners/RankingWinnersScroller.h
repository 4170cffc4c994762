#pragma once

#include "competitions/rankings/winners/LastWinnerLadyView.h"
#include "engine/ui/scroll/ScrollView.h"
#include "ui_kit/gestures/CellSnapper.h"

namespace velmora {

/// The covers of the last winners in a row that snaps to each: the first winner in the middle between the second
/// and the third, drawn over them, and each cover smaller the further it is from the middle.
class RankingWinnersScroller : public Component {
public:
    void PopulateViews(const std::vector<PlayerRankingData>& rows, RankingController* controller);
    void DisableMagazines();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnScrollerPositionChange();
    Routine ScaleAtFrameEnd();
    void ScaleBasedOnPosition(LastWinnerLadyView& view) const;
    float DistanceFromMiddle(const LastWinnerLadyView& view) const;

    PIECE(CellSnapper, cellSnapper);
    PIECE(ScrollView, scrollRect);
    PIECES(LastWinnerLadyView, currentLadyViews);
    /// How much a cover shrinks for each unit that it lies off the middle, down to `smallestScale`.
    PROPERTY(float, shrinkPerUnit, 0.025f / 40);
    PROPERTY(float, smallestScale, 0.8f);
    Ref<Node> canvasTopElement;
};

} // namespace velmora
