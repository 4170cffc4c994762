#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Bitmap.h"
#include "engine/render/textures/ShelfPacker.h"

namespace velmora {

enum class TextureUse {
    /// In colour, and smooth at any reduction.
    Picture,
    /// A distance field in the alpha channel.
    Glyph,
};

/// What becomes one texture of the graphics card: an atlas of small pictures, or a large one alone.
/// It only keeps the books, so it needs no graphics context.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    struct Resident {
        const Bitmap* bitmap = nullptr;
        /// The bitmap with its padding.
        PixelRect place;
        /// The page's revision when it moved in.
        uint64_t revision = 0;
    };

    /// Finds room for a bitmap, which must stay where it is until it is removed.
    static std::shared_ptr<TexturePage> Admit(const Bitmap& bitmap, TextureUse use);
    void Remove(const Bitmap& bitmap);

    TexturePage(TextureUse use, int width, int height, bool isAtlas);

    TextureUse Use() const { return use; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// Pixels of repeated edge around each resident, which keep its neighbours out of its smaller versions.
    int Padding() const;
    int MipLevels() const;
    uint64_t Revision() const { return revision; }
    const std::vector<Resident>& Residents() const { return residents; }
    /// What to upload to a resident's place: premultiplied RGBA, or one byte a pixel for glyphs.
    std::vector<uint8_t> Texels(const Resident& resident) const;

private:
    bool TryAdd(const Bitmap& bitmap);

    TextureUse use;
    int width;
    int height;
    std::optional<ShelfPacker> packer;
    std::vector<Resident> residents;
    uint64_t revision = 0;
};

} // namespace velmora
