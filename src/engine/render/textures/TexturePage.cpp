#include "engine/render/textures/TexturePage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace velmora {
namespace {

constexpr size_t kTexelSize = 4;
/// A page is held whole for as long as any of its residents lives, so smaller pages follow what is on the screen more
/// closely: a software renderer's copy of a page of pictures takes 1.3 MB with its smaller levels, of one of 1024 by
/// 1024 5.3 MB, which a screen's few icons beyond a full page held whole. Glyphs take a byte a texel, and larger
/// pages of them take fewer draws; those that no label draws leave, so the pages hold what the screens show.
constexpr int kAtlasSide = 512;
constexpr int kGlyphAtlasSide = 1024;
constexpr int kAtlasMipLevels = 4;
/// One pixel of an atlas's smallest level.
constexpr int kCell = 1 << (kAtlasMipLevels - 1);
/// What a tile's rows may hold of its picture's file at once while they are copied.
constexpr size_t kTileBandBytes = 1 << 20;

/// Larger pictures get a page of their own, of their own size: a handful of them at a time, each some hundreds of
/// texels a side, left most of an atlas page empty, and a page is held whole for as long as any of its residents lives.
/// A long strip that a page would not hold with its padding goes alone too.
bool SuitsAtlas(const PixelRect& block) {
    return std::max(block.width, block.height) <= kAtlasSide - 4 * kCell && block.width * block.height <= 192 * 192;
}

int RoundUpToCell(int pixels) {
    return (pixels + kCell - 1) / kCell * kCell;
}

/// Fills a row with a shorter one of texels of `size` bytes, repeating its first texel `padding` times before it and
/// its last one after it.
void Pad(std::span<const uint8_t> row, size_t size, int padding, std::span<uint8_t> padded) {
    const size_t start = size * padding;
    for (size_t at = 0; at < start; at += size) std::memcpy(&padded[at], row.data(), size);
    std::memcpy(&padded[start], row.data(), row.size());
    for (size_t at = start + row.size(); at < padded.size(); at += size) {
        std::memcpy(&padded[at], row.last(size).data(), size);
    }
}

/// Pages belong to their residents, so one that empties is freed.
std::vector<std::weak_ptr<TexturePage>>& LiveAtlases() {
    static std::vector<std::weak_ptr<TexturePage>> atlases;
    std::erase_if(atlases, [](const auto& atlas) { return atlas.expired(); });
    return atlases;
}

} // namespace

std::vector<std::shared_ptr<const TexturePage>> TexturePage::Atlases() {
    std::vector<std::shared_ptr<const TexturePage>> pages;
    for (const auto& atlas : LiveAtlases()) pages.push_back(atlas.lock());
    return pages;
}

std::shared_ptr<TexturePage> TexturePage::Admit(const Cutout& picture, TextureUse use) {
    auto& atlases = LiveAtlases();

    std::shared_ptr<TexturePage> page;
    if (SuitsAtlas(picture.Kept())) {
        for (const auto& atlas : atlases) {
            page = atlas.lock();
            if (page->use == use && page->TryAdd(picture)) return page;
        }
        const int side = use == TextureUse::Glyph ? kGlyphAtlasSide : kAtlasSide;
        page = std::make_shared<TexturePage>(use, side, side, true);
        atlases.push_back(page);
    } else {
        page = std::make_shared<TexturePage>(use, picture.Kept().width, picture.Kept().height, false);
    }
    page->TryAdd(picture);
    return page;
}

std::shared_ptr<TexturePage> TexturePage::AdmitPart(const Cutout& picture, const PixelRect& part) {
    auto page = std::make_shared<TexturePage>(TextureUse::Picture, part.width, part.height, false);
    page->residents.push_back({&picture, {0, 0, part.width, part.height}, ++page->revision, part});
    return page;
}

TexturePage::TexturePage(TextureUse use, int width, int height, bool isAtlas) : use(use), width(width), height(height) {
    if (isAtlas) packer.emplace(width);
}

bool TexturePage::TryAdd(const Cutout& picture) {
    std::optional place = PixelRect{0, 0, width, height};
    if (packer) {
        place = packer->Take(RoundUpToCell(picture.Kept().width + 2 * Padding()),
                             RoundUpToCell(picture.Kept().height + 2 * Padding()));
    }
    if (place) residents.push_back({&picture, *place, ++revision});
    return place.has_value();
}

void TexturePage::Remove(const Cutout& picture) {
    const auto resident = std::ranges::find(residents, &picture, &Resident::picture);
    if (packer) packer->GiveBack(resident->place);
    residents.erase(resident);
}

int TexturePage::Padding() const {
    if (!packer) return 0;
    return use == TextureUse::Glyph ? 1 : kCell;
}

int TexturePage::MipLevels() const {
    if (use == TextureUse::Glyph) return 1;
    return packer ? kAtlasMipLevels : static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

std::span<const uint8_t> TexturePage::Texels(const Resident& resident, std::vector<uint8_t>& scratch) const {
    const PixelRect& kept = resident.picture->Kept();
    const std::span<const uint8_t> texels = resident.picture->Texels();
    const auto size = static_cast<size_t>(resident.picture->TexelSize());
    const bool isWhole = size == 1 || use == TextureUse::Picture;
    if (resident.part.width > 0) {
        // A tile: its rows are pieces of the picture's.
        const PixelRect& part = resident.part;
        const size_t rowBytes = size * kept.width, partBytes = size * part.width;
        const size_t left = size * (part.x - kept.x);
        scratch.resize(partBytes * part.height);
        // The system maps a file 64 KB at a time around each page that is read, so the rows of a tile bring in nearly
        // the whole width of the picture's: 4.7 MB of Home's salon for a tile of 1.1 MB, held until its upload was
        // done. Those copied rest a band at a time.
        const int rowsAtOnce = std::max(static_cast<int>(kTileBandBytes / rowBytes), 1);
        for (int y = 0; y < part.height; y += rowsAtOnce) {
            const int rows = std::min(rowsAtOnce, part.height - y);
            const auto band = texels.subspan(rowBytes * (part.y - kept.y + y), rowBytes * rows);
            for (int row = 0; row < rows; ++row) {
                std::memcpy(&scratch[partBytes * (y + row)], band.subspan(rowBytes * row + left, partBytes).data(),
                            partBytes);
            }
            resident.picture->Rest(band);
        }
        return scratch;
    }
    if (!packer && isWhole) return texels;

    const size_t rowBytes = size * kept.width, paddedBytes = size * resident.place.width;
    scratch.resize(paddedBytes * resident.place.height);
    for (int y = 0; y < resident.place.height; ++y) {
        const auto row = texels.subspan(rowBytes * std::clamp(y - Padding(), 0, kept.height - 1), rowBytes);
        Pad(row, size, Padding(), std::span(scratch).subspan(paddedBytes * y, paddedBytes));
    }
    if (isWhole) return scratch;

    const std::span alphas(scratch.data(), scratch.size() / kTexelSize);
    for (size_t texel = 0; texel < alphas.size(); ++texel) alphas[texel] = scratch[kTexelSize * texel + 3];
    return alphas;
}

} // namespace velmora
