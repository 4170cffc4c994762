#include "engine/render/textures/TexturePage.h"

#include <algorithm>
#include <bit>

namespace velmora {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kAtlasMipLevels = 4;
/// One pixel of an atlas's smallest level.
constexpr int kCell = 1 << (kAtlasMipLevels - 1);

bool SuitsAtlas(const Bitmap& bitmap) {
    return std::max(bitmap.width, bitmap.height) <= 640 && bitmap.width * bitmap.height <= 384 * 384;
}

int RoundUpToCell(int pixels) {
    return (pixels + kCell - 1) / kCell * kCell;
}

void Premultiply(const uint8_t* from, uint8_t* to) {
    const unsigned alpha = from[3];
    for (int channel = 0; channel < 3; ++channel)
        to[channel] = static_cast<uint8_t>((from[channel] * alpha + 127) / 255);
    to[3] = from[3];
}

} // namespace

std::shared_ptr<TexturePage> TexturePage::Admit(const Bitmap& bitmap, TextureUse use) {
    // Pages belong to their residents, so one that empties is freed.
    static std::vector<std::weak_ptr<TexturePage>> atlases;
    std::erase_if(atlases, [](const auto& atlas) { return atlas.expired(); });

    std::shared_ptr<TexturePage> page;
    if (SuitsAtlas(bitmap)) {
        for (const auto& atlas : atlases) {
            page = atlas.lock();
            if (page->use == use && page->TryAdd(bitmap)) return page;
        }
        page = std::make_shared<TexturePage>(use, kAtlasSide, kAtlasSide, true);
        atlases.push_back(page);
    } else {
        page = std::make_shared<TexturePage>(use, bitmap.width, bitmap.height, false);
    }
    page->TryAdd(bitmap);
    return page;
}

TexturePage::TexturePage(TextureUse use, int width, int height, bool isAtlas) : use(use), width(width), height(height) {
    if (isAtlas) packer.emplace(width);
}

bool TexturePage::TryAdd(const Bitmap& bitmap) {
    std::optional place = PixelRect{0, 0, width, height};
    if (packer) {
        place = packer->Take(RoundUpToCell(bitmap.width + 2 * Padding()), RoundUpToCell(bitmap.height + 2 * Padding()));
    }
    if (place) residents.push_back({&bitmap, *place, ++revision});
    return place.has_value();
}

void TexturePage::Remove(const Bitmap& bitmap) {
    const auto resident = std::ranges::find(residents, &bitmap, &Resident::bitmap);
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

std::vector<uint8_t> TexturePage::Texels(const Resident& resident) const {
    const Bitmap& bitmap = *resident.bitmap;
    const size_t texelSize = use == TextureUse::Glyph ? 1 : 4;
    const int padding = Padding();
    std::vector<uint8_t> texels(texelSize * resident.place.width * resident.place.height);
    uint8_t* texel = texels.data();
    for (int y = 0; y < resident.place.height; ++y) {
        const uint8_t* row = bitmap.Pixel(0, std::clamp(y - padding, 0, bitmap.height - 1));
        for (int x = 0; x < resident.place.width; ++x, texel += texelSize) {
            const uint8_t* pixel = row + size_t{4} * std::clamp(x - padding, 0, bitmap.width - 1);
            if (use == TextureUse::Glyph) {
                *texel = pixel[3];
            } else {
                Premultiply(pixel, texel);
            }
        }
    }
    return texels;
}

} // namespace velmora
