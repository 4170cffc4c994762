#pragma once

#include <map>

#include "avatar/browsing/WornRail.h"
#include "avatar/models/ModelPartsController.h"
#include "shops/salon/views/BeautySalonItemCellView.h"

namespace velmora {

/// The column beside the person, with a cell for every feature that she wears: "Prefabs/Salon/WornStrip".
class WornStrip : public Component {
public:
    /// Shows these features, the hindmost first, and slides in.
    void UpdateDragDropCells(const AppearanceMap& repo);
    /// Highlights the cell of that type and scrolls to it. Without such a cell nothing changes.
    void SetLastSelectedCategoryItem(AppearanceType type);
    void DeselectLastSelectedCategoryItem();

    /// Whether the player has chosen that cell by a tap, so that another tap lets go of it.
    bool IsSelected(AppearanceType type) const;
    void Select(AppearanceType type);

    Signal<AppearanceType> onClick;
    Signal<AppearanceType> onRemoveClick;

private:
    using Cell = Ref<BeautySalonItemCellView>;

    Cell AddCell(AppearanceType type);
    void InsertSortChildren(const AppearanceMap& repo);
    void ScrollToLastSelectedCategoryItem(int childIndex, int childrenCount);

    PIECE(WornRail, wornRail);
    PIECE(BeautySalonItemCellView, cellTemplate);
    std::map<AppearanceType, Cell> currentDragCells;
    Cell lastSelectedCategoryItem;
};

} // namespace velmora
