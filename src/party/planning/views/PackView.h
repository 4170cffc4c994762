#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Graphic.h"

namespace velmora {

/// A pack tile that can be chosen: its amount and price, lit while it is the chosen one.
class PackView : public Component {
public:
    void Select();
    void Deselect();

    PROPERTY(Color, transparent, Color::FromBytes(255, 255, 255, 0));
    PROPERTY(Color, highlightColor, Color::FromBytes(255, 0, 132, 255));
    PROPERTY(Color, normalColor, Color::FromBytes(114, 30, 122, 255));
    PROPERTY(Color, bottomBarNormalColor, Color::FromBytes(216, 174, 214, 221));

    PIECE(Label, txtAmount);
    PIECE(Label, txtPrice);
    PIECE(Graphic, graphicBackground);
    PIECE(Graphic, graphicPriceBackground);
    PIECE(Node, goFrameSelected);
};

} // namespace velmora
