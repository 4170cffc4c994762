#pragma once

#include "avatar/browsing/WornRail.h"
#include "avatar/wardrobe/dressing/CurrentLook.h"
#include "avatar/wardrobe/dressing/WornCellView.h"

namespace velmora {

/// The column beside the figure, which lists what she wears from the top layer down.
class WornColumn : public Component {
public:
    /// By its slot; an empty one selects none.
    void Select(const std::string& modelRef);
    /// Slides the column out beside the figure; its arrow brings it back.
    void Fold() { wornRail->Fold(); }

    Signal<WearPtr> onSelected;
    Signal<> onTakenOff;
    /// In the archive it only shows the clothes.
    bool isReadOnly = false;

private:
    void OnCreate() override;
    void UpdateLadyDragDropCells();
    WornCellView& CellFor(const std::string& modelRef);
    void OnClickSideItem(const std::string& modelRef);
    void OnStripAllClicked();
    Routine RevealSelected();

    PIECE(CurrentLook, look);
    PIECE(WornRail, wornRail);
    PIECE(WornCellView, wornCellTemplate);
    PIECE(Button, stripAllToggle);
    OrderedMap<std::string, Ref<WornCellView>> currentDragCells;
    std::string selectedSlot;
};

} // namespace velmora
