#pragma once

#include <memory>

#include "base/Bitmap.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/render/textures/TexturePage.h"

namespace velmora {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture that can be drawn and read. Only its visible part takes memory, and small ones share an atlas.
/// Positions are in pixels from the bottom left. For the main thread only.
class Texture {
public:
    /// Where the renderer finds the picture.
    struct Placement {
        /// Null for a picture with nothing visible in it.
        const TexturePage* page = nullptr;
        /// The part of the picture that is kept; the rest is transparent.
        Rect stored;
        /// The texture coordinates of that part's corners.
        Rect texels;
    };

    static TexturePtr Create(Bitmap bitmap, TextureUse use = TextureUse::Picture);

    Texture(Bitmap bitmap, TextureUse use);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    /// The smallest rectangle around all that is not wholly transparent; empty if nothing is.
    const Rect& OpaqueBounds() const { return opaqueBounds; }

    /// Transparent outside the picture.
    Color PixelAt(int x, int y) const;
    Bitmap ReadPixels(const Rect& block) const;
    Bitmap ReadPixels() const { return ReadPixels({{}, Size()}); }

    const Placement& Place() const { return placement; }

private:
    Rect Upright(const PixelRect& block) const;

    int width;
    int height;
    Rect opaqueBounds;
    PixelRect keptBlock;
    Bitmap kept;
    std::shared_ptr<TexturePage> page;
    Placement placement;
};

} // namespace velmora
