#pragma once

#include <array>

#include "engine/render/Sprite.h"

namespace velmora {

/// What the masks around a graphic leave of it, in canvas units.
/// All of them cut by their bounds; the innermost two that are rounded, soft or turned cut by their shape too.
struct Clip {
    /// Laid out as the shader reads it. As constructed it cuts nothing.
    struct Shape {
        /// From the canvas to the mask's space, measured from its centre.
        Transform toLocal{{}, {}, {}};
        Vec2 halfSize{1, 1};
        std::array<float, 4> radii{};
        /// Left, bottom, right, top.
        std::array<float, 4> softness{};

        bool operator==(const Shape&) const = default;
    };

    /// The innermost mask that is a picture.
    struct Stencil {
        const Sprite* sprite = nullptr;
        /// From the canvas to the sprite's rectangle, 0 to 1.
        Transform toSprite{};

        bool operator==(const Stencil&) const = default;
    };

    struct Outline {
        Rect bounds{};
        Shape inner{};
        Shape outer{};

        bool operator==(const Outline&) const = default;
    };

    Outline outline{};
    Stencil stencil{};

    bool operator==(const Clip&) const = default;
};

} // namespace velmora
