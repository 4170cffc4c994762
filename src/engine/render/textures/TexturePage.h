#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Cutout.h"
#include "engine/render/TextureUse.h"
#include "engine/render/textures/ShelfPacker.h"

namespace velmora {

/// What becomes one texture of the graphics card: an atlas of small pictures, or a large one alone.
/// It only keeps the books, so it needs no graphics context.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    struct Resident {
        const Cutout* picture = nullptr;
        /// Its kept block with its padding.
        PixelRect place;
        /// The page's revision when it moved in.
        uint64_t revision = 0;
        /// The part of the picture's kept block that it holds, for a tile of a picture (`AdmitPart`); empty for all.
        PixelRect part{};
    };

    /// Finds room for a picture, which must stay where it is until it is removed.
    static std::shared_ptr<TexturePage> Admit(const Cutout& picture, TextureUse use);
    /// A page of its own for a part of a picture's kept block.
    static std::shared_ptr<TexturePage> AdmitPart(const Cutout& picture, const PixelRect& part);
    void Remove(const Cutout& picture);
    /// Those that are alive, oldest first.
    static std::vector<std::shared_ptr<const TexturePage>> Atlases();

    TexturePage(TextureUse use, int width, int height, bool isAtlas);

    TextureUse Use() const { return use; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// Pixels of repeated edge around each resident, which keep its neighbours out of its smaller versions.
    int Padding() const;
    bool IsAtlas() const { return packer.has_value(); }
    /// All the levels that it can have.
    int MipLevels() const;
    /// The most texels of it that a draw has spread over one pixel, along either of the screen's axes.
    float TexelsPerPixel() const { return texelsPerPixel; }
    /// The fewest that a draw of some size has spread over one pixel; 0 before any.
    float FewestTexelsPerPixel() const { return fewestTexelsPerPixel; }
    void NoteDrawnAt(float texels) const {
        texelsPerPixel = std::max(texelsPerPixel, texels);
        // A quad of no size draws nothing, at whatever level.
        if (texels > 0 && (fewestTexelsPerPixel == 0 || texels < fewestTexelsPerPixel)) fewestTexelsPerPixel = texels;
    }
    uint64_t Revision() const { return revision; }
    const std::vector<Resident>& Residents() const { return residents; }
    /// What to upload to a resident's place: premultiplied RGBA, or one byte a pixel for glyphs.
    /// Those that need padding are put together in `scratch`.
    std::span<const uint8_t> Texels(const Resident& resident, std::vector<uint8_t>& scratch) const;

private:
    bool TryAdd(const Cutout& picture);

    TextureUse use;
    int width;
    int height;
    std::optional<ShelfPacker> packer;
    std::vector<Resident> residents;
    uint64_t revision = 0;
    /// The draws' record, which the graphics card's copy follows.
    mutable float texelsPerPixel = 0;
    mutable float fewestTexelsPerPixel = 0;
};

} // namespace velmora
