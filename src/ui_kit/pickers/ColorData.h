#pragma once

#include "base/Color.h"
#include "core/state/records/ItemColor.h"
#include "engine/render/Sprite.h"

namespace velmora {

/// What one swatch shows.
struct ColorData {
    ItemColor itemColor = {};
    Color color = {};
    /// Takes the colour's place.
    SpritePtr texture = {};
};

} // namespace velmora
