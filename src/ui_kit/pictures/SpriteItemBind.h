#pragma once

#include "engine/ui/graphics/Image.h"
#include "ui_kit/pictures/AtlasLoader.h"

namespace velmora {

/// Shows a sprite that the server names.
class SpriteItemBind : public Component {
public:
    /// Without an atlas it is one of the shared icons.
    void Bind(std::string_view spriteName, const AtlasLoader* atlas = nullptr);

    PIECE(Image, image);
};

} // namespace velmora
