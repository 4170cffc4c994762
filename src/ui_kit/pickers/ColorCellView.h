#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/pickers/ColorData.h"

namespace velmora {

/// One swatch, as in "Kit/Pickers/ColorCell".
class ColorCellView : public Component {
public:
    void Populate(ColorData colorData);
    /// With the mark of a colour that the player owns.
    void Bind(ColorData colorData);
    /// With the number of items that share the colour.
    void PopulateFurnitureColors(ColorData colorData);
    void SetOwnedColor(bool isOwned);

    ColorData data;
    PIECE(Graphic, colorImage);
    PIECE(BetweenAlpha, selectedEffect);
    OPTIONAL_PIECE(Label, txtItemsCount);

private:
    PIECE(Image, imgTexture);
    OPTIONAL_PIECE(Node, ownedColor);
};

} // namespace velmora
