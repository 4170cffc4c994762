#pragma once

#include "engine/ui/scroll/RecyclingScroller.h"
#include "ui_kit/search/SearchLadyNameResultItem.h"

namespace velmora {

/// A bare list of found ladies, for an owner that keeps its own field and asks the server itself:
///
///     results->ShowAnswer(answer);
///
/// Its rows are the owner's cell pattern, which holds a `SearchLadyNameResultItem`.
class SearchLadyNameScrollController : public Component, public ScrollerDelegate {
public:
    /// From the top.
    void Reload();
    /// Shows the ladies of a search's answer, or says that no one was found.
    void ShowAnswer(const Json& answer);
    /// Measures `cellViewPrefab`, after the owner has chosen another.
    void GetNewPrefabSize();
    /// Destroys the rows, if there are any.
    void ClearScroller();
    void RefreshActiveCells();

    int GetNumberOfCells(RecyclingScroller&) override { return static_cast<int>(ladiesList.size()); }
    float GetCellViewSize(RecyclingScroller&, int) override { return cellSize; }
    CellView* GetCellView(RecyclingScroller& list, int dataIndex, int cellIndex) override;

    Callback<LadySearchResultData> onClickAction;
    /// The first pattern in the scroller, unless the owner sets another.
    OPTIONAL_PIECE(CellView, cellViewPrefab);
    /// Change it, then `Reload`.
    std::vector<LadySearchResultData> ladiesList;
    float cellSize = 0;

private:
    void OnCreate() override;

    PIECE(RecyclingScroller, scroller);
};

} // namespace velmora
