#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace velmora {

struct Material;
using MaterialPtr = std::shared_ptr<Material>;

/// Effects on whatever is drawn with it. As constructed it changes nothing; a field that is set shows at the next
/// frame. Graphics that share one are drawn together, so share rather than copy.
struct Material {
    /// The shared "grayscale", "shine" or "additive"; null for any other name.
    static MaterialPtr Named(std::string_view name);

    /// From 0 (in colour) to 1.
    float grayscale = 0;
    /// Turns of the colour wheel.
    float hue = 0;
    /// From 0 to 1, where a half changes nothing.
    float saturation = 0.5f;
    float brightness = 0.5f;
    float contrast = 0.5f;

    /// Multiplied in, from the graphic's top to its bottom.
    Color gradientTop{};
    Color gradientBottom{};
    /// Strength, from 0 to 1, of a gleam that sweeps over the graphic again and again.
    float shine = 0;
    /// Adds light instead of covering.
    bool isAdditive = false;

    /// The graphic shows only where this picture is opaque, or with `invertsMask` only where it is not.
    SpritePtr mask{};
    /// Where the mask lies, from 0 to 1 across the graphic.
    Rect maskRect{{0, 0}, {1, 1}};
    bool invertsMask = false;

    /// Seen through the graphic's translucent parts, like the view behind a window's panes.
    TexturePtr addTexture{};
    /// The size and the lower-left corner of the part of it that lies behind the graphic, from 0 to 1.
    Vec2 addTiling{1, 1};
    Vec2 addOffset{};

    /// The picture of the particles that are drawn with it.
    SpritePtr sprite{};

    bool operator==(const Material&) const = default;
};

} // namespace velmora
