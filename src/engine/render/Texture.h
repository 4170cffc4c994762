#pragma once

#include <memory>
#include <vector>

#include "base/Color.h"
#include "base/Cutout.h"
#include "base/Geometry.h"
#include "engine/render/TextureUse.h"

namespace velmora {

class Texture;
class TexturePage;
using TexturePtr = std::shared_ptr<const Texture>;

/// A picture that can be drawn and read. Only its visible part takes memory, and small ones share an atlas. It takes
/// its room there when it is first placed, so that one that is never drawn takes none, and gives it up once no mesh
/// draws it.
/// Positions are in pixels from the bottom left. For the main thread only.
class Texture : public std::enable_shared_from_this<Texture> {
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

    static TexturePtr Create(const Bitmap& bitmap, TextureUse use = TextureUse::Picture);
    static TexturePtr Create(Cutout picture, TextureUse use = TextureUse::Picture);

    Texture(Cutout cutout, TextureUse use);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return picture.Width(); }
    int Height() const { return picture.Height(); }
    Vec2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    /// The smallest rectangle around all that is not wholly transparent; empty if nothing is.
    const Rect& OpaqueBounds() const { return opaqueBounds; }

    /// Transparent outside the picture.
    Color PixelAt(int x, int y) const;
    Bitmap ReadPixels(const Rect& block) const;
    Bitmap ReadPixels() const { return ReadPixels({{}, Size()}); }

    const Placement& Place() const;
    /// Keeps its room in its page for as long as the result lives, which a mesh that draws it holds: once nothing
    /// draws it, the room goes, though the texture stays, as a template's sprite or a kept glyph does, and the next
    /// draw places it again. It points at the texture; null for a texture that no shared pointer owns.
    std::shared_ptr<const void> Hold() const;
    /// Whether it holds room in a page now.
    bool HasRoom() const { return page != nullptr; }
    /// Whether it is drawn from tiles (`Tiles`) rather than from one page: a picture larger than two screens, such as a
    /// backdrop that scrolls, of which a screen shows a third or so. The graphics card then holds only the tiles that
    /// draws read.
    bool IsTiled() const;
    /// Its tiles, each a page of its own that holds a part of it with a margin of its neighbours' texels.
    const std::vector<Placement>& Tiles() const;

private:
    Rect Upright(const PixelRect& block) const;
    void Vacate() const;

    Cutout picture;
    TextureUse use;
    Rect opaqueBounds;
    mutable std::shared_ptr<TexturePage> page;
    mutable Placement placement;
    mutable std::weak_ptr<const void> holding;
    mutable std::vector<std::shared_ptr<TexturePage>> tilePages;
    mutable std::vector<Placement> tiles;
};

} // namespace velmora
