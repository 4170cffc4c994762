#pragma once

#include <memory>

#include "base/Color.h"
#include "core/state/records/ItemColor.h"
#include "engine/render/Sprite.h"

namespace velmora {

/// What one swatch shows.
struct ColorData {
    /// Shared with the item, so that one colour can be told from another of the same number.
    std::shared_ptr<ItemColor> itemColor = std::make_shared<ItemColor>();
    Color color = {};
    /// Takes the colour's place.
    SpritePtr texture = {};
};

} // namespace velmora
