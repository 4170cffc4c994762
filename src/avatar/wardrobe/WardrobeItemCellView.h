#pragma once

#include "avatar/items/WearBase.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A garment in the wardrobe's list, its grid or its column of worn clothes: "Prefabs/Wardrobe/ItemCell".
class WardrobeItemCellView : public Component {
public:
    void Populate(const WearPtr& item);
    /// Shows the signs as its record has them now, and fades the border in or out.
    void Refresh(bool isSelected);
    Node* RawImage() const { return itemThumbView->imageHandler->node; }

    WearPtr data;
    bool Selected = false;
    PIECE(Button, button);
    PIECE(ItemThumbView, itemThumbView);

private:
    OPTIONAL_PIECE(Node, goFavouriteSign);
    OPTIONAL_PIECE(Node, isNewSign);
};

} // namespace velmora
