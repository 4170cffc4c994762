#pragma once

#include "avatar/wardrobe/WardrobeItemCellView.h"

namespace velmora {

/// A garment in the column of worn clothes. While it is selected, it can be moved a layer or taken off.
class WornCellView : public Component {
public:
    void Show(const WearPtr& item, bool isSelected, bool isFirst, bool isLast);

    PIECE(WardrobeItemCellView, itemCell);
    PIECE(Node, reorderButtons);
    PIECE(Button, btnReorderUp);
    PIECE(Button, btnReorderDown);
    PIECE(Button, deleteSign);

private:
    PIECE(BetweenAlpha, reorderBetweenAlpha);
    PIECE(BetweenPosition, reorderBetweenPosition);
};

} // namespace velmora
