#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace velmora {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A named part of a texture, with what an image needs to size and place it.
struct Sprite {
    /// Pixels to a world unit.
    static constexpr float kPixelsPerUnit = 100;

    /// All of a texture; null for none.
    static SpritePtr Create(TexturePtr texture) {
        if (!texture) return nullptr;
        const Rect whole{{}, texture->Size()};
        return std::make_shared<Sprite>(Sprite{.texture = std::move(texture), .rect = whole});
    }
    static SpritePtr Create(const Bitmap& bitmap) { return Create(Texture::Create(bitmap)); }

    /// Its native size, in canvas units.
    Vec2 Size() const { return rect.Size() / density; }

    std::string name{};
    /// Where the asset folder has it, such as "Icons/Dollars"; empty for a sprite made in the game.
    std::string path{};
    /// Null for a sprite without a picture.
    TexturePtr texture{};
    /// In pixels of the texture.
    Rect rect{};
    /// From 0 to 1 across the rectangle.
    Vec2 pivot{0.5f, 0.5f};
    /// The edges that keep their size when it is stretched, in canvas units.
    Insets border{};
    /// Pixels to a canvas unit.
    float density = 1;
};

} // namespace velmora
