#pragma once

#include "avatar/wardrobe/outfits/OutfitData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"

namespace velmora {

/// One outfit of the list. The selected one offers to be renamed and deleted.
class OutfitCellView : public CellView {
public:
    enum class State { Plain, Loading, Selected };

    void Populate(const OutfitData& outfit, State state);

    Action onRename;
    Action onDelete;

private:
    void OnCreate() override;

    PIECE(Label, outfitName);
    PIECE(Node, thumbBackground);
    PIECE(Node, goOutfitIcon);
    PIECE(Node, buttonsContainer);
    PIECE(Node, goLoadingCircle);
    PIECE(Button, btnRenameOutfit);
    PIECE(Button, btnDeleteOutfit);
};

} // namespace velmora
