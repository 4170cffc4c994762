#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// A tab whose icon and name change colour, over a `CutoutTabSelection`. Its place and size are its node's.
class RankingTab : public Button {
public:
    void SetSelected(bool isSelected);

    OPTIONAL_PIECE(Image, imgTabIcon);
    OPTIONAL_PIECE(Label, txtTabName);

private:
    /// Shown while it is not selected.
    PIECES(Node, goSeparators);
    PROPERTY(Color, colorIconSelected, {});
    PROPERTY(Color, colorIconDeselected, {});
    PROPERTY(Color, colorTextSelected, {});
    PROPERTY(Color, colorTextDeselected, {});
};

} // namespace velmora
