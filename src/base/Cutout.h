#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Bitmap.h"
#include "base/ByteStore.h"
#include "base/PixelRect.h"

namespace velmora {

/// A picture as the graphics card wants it: premultiplied, and without its transparent margins, which are most of a
/// figure's layer. Copies share their pixels.
class Cutout {
public:
    Cutout() = default;
    explicit Cutout(const Bitmap& bitmap);
    /// The same, made where the bitmap's pixels lie when they are mostly kept, as a decoded photo's or backdrop's are:
    /// a copy of a large picture beside it would double what decoding it holds.
    explicit Cutout(Bitmap&& bitmap);
    /// Keeps only the alpha channel, a byte a texel, and reads as white: a glyph's distance field, which the graphics
    /// card holds in one channel too and which stays for as long as the font is used.
    static Cutout OfAlpha(const Bitmap& bitmap);
    /// What a ".cutout" file holds before the texels of a picture that is opaque throughout, as a JPEG is: its texels
    /// are then its pixels as they are, row by row, so it can be written a band at a time.
    static std::vector<uint8_t> HeadOfOpaque(int width, int height);
    /// Uses, where they lie, the pixels of a ".cutout" file of the asset build. Nothing if it is damaged.
    static std::optional<Cutout> FromFile(std::shared_ptr<const ByteStore> file);

    /// Of the whole picture.
    int Width() const { return outline.width; }
    int Height() const { return outline.height; }
    /// The smallest block around all that is not wholly transparent; empty if nothing is.
    const PixelRect& Visible() const { return outline.visible; }
    /// The block that has texels: the visible one and a little clear room.
    const PixelRect& Kept() const { return outline.kept; }
    /// The bytes of each texel: four, or one for `OfAlpha`.
    int TexelSize() const { return texelSize; }
    /// The rows of the kept block, top first.
    std::span<const uint8_t> Texels() const;
    /// See `ByteStore::Rest`.
    void Rest() const;
    void Rest(std::span<const uint8_t> texels) const;
    /// What a ".cutout" file holds before its texels, for one of four bytes a texel.
    std::span<const uint8_t> Head() const { return {reinterpret_cast<const uint8_t*>(&outline), sizeof(Outline)}; }

    /// What the block has outside the picture comes out transparent.
    Bitmap ToBitmap(const PixelRect& block) const;
    Bitmap ToBitmap() const { return ToBitmap({0, 0, Width(), Height()}); }

private:
    /// Also the head of a file.
    struct Outline {
        int width = 0, height = 0;
        PixelRect visible, kept;
    };

    Cutout(const Bitmap& bitmap, int texelSize);
    /// Finds the visible and kept blocks; false if nothing is visible.
    bool FindBlocks(const Bitmap& bitmap);
    size_t TexelBytes() const;

    Outline outline;
    int texelSize = 4;
    /// Ends with the texels.
    std::shared_ptr<const ByteStore> store;
};

} // namespace velmora
