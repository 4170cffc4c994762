#include "engine/render/Texture.h"

#include "engine/render/textures/TexturePage.h"

namespace velmora {
namespace {

/// Pictures of more texels than this are drawn from tiles. A screen at 540x960 takes some 1.1 million of the art's
/// finest version.
constexpr int64_t kTiledTexels = 2 << 20;
/// So are pictures of half as many that are wider than two such screens, as a party's room is, of which a screen shows
/// less than half across.
constexpr int64_t kTiledWideTexels = 1 << 20;
constexpr int kWideSide = 1536;
constexpr int kTileSide = 512;
/// Of the neighbours' texels around each tile, so that its edges are filtered as the whole picture's would be, down to
/// its fourth level.
constexpr int kTileMargin = 8;

Vec2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

TexturePtr Texture::Create(const Bitmap& bitmap, TextureUse use) {
    return Create(use == TextureUse::Glyph ? Cutout::OfAlpha(bitmap) : Cutout(bitmap), use);
}

TexturePtr Texture::Create(Cutout picture, TextureUse use) {
    return std::make_shared<Texture>(std::move(picture), use);
}

Texture::Texture(Cutout cutout, TextureUse use) : picture(std::move(cutout)), use(use) {
    if (picture.Visible().width != 0) opaqueBounds = Upright(picture.Visible());
    // Reading a mapped file's head brings in the pages around it, and a version that is never drawn would keep them.
    picture.Rest();
}

Texture::~Texture() {
    if (page) page->Remove(picture);
}

std::shared_ptr<const void> Texture::Hold() const {
    if (std::shared_ptr<const void> held = holding.lock()) return held;
    std::shared_ptr<const Texture> self = weak_from_this().lock();
    if (!self) return nullptr;
    // Owning the texture, so that it is still there to leave its page when the last holder lets go, and letting go
    // of it then: the deleter lives as long as `holding` does.
    std::shared_ptr<const void> held(self.get(), [self](const void*) mutable {
        self->Vacate();
        self.reset();
    });
    holding = held;
    return held;
}

void Texture::Vacate() const {
    if (!page) return;
    page->Remove(picture);
    page.reset();
    placement = {};
}

const Texture::Placement& Texture::Place() const {
    if (page || picture.Visible().width == 0) return placement;
    page = TexturePage::Admit(picture, use);
    const PixelRect& kept = picture.Kept();
    const PixelRect& place = page->Residents().back().place;
    const int left = place.x + page->Padding(), top = place.y + page->Padding();
    const Vec2 texel{1.0f / static_cast<float>(page->Width()), 1.0f / static_cast<float>(page->Height())};
    placement = {
        page.get(), Upright(kept), {Point(left, top + kept.height) * texel, Point(left + kept.width, top) * texel}};
    return placement;
}

bool Texture::IsTiled() const {
    const PixelRect& kept = picture.Kept();
    const int64_t texels = int64_t{kept.width} * kept.height;
    return use == TextureUse::Picture &&
           (texels > kTiledTexels || (kept.width >= kWideSide && texels > kTiledWideTexels));
}

const std::vector<Texture::Placement>& Texture::Tiles() const {
    if (!tiles.empty() || !IsTiled()) return tiles;
    const PixelRect& kept = picture.Kept();
    for (int y = 0; y < kept.height; y += kTileSide) {
        for (int x = 0; x < kept.width; x += kTileSide) {
            const PixelRect part{kept.x + x, kept.y + y, std::min(kTileSide, kept.width - x),
                                 std::min(kTileSide, kept.height - y)};
            const int heldX = std::max(part.x - kTileMargin, kept.x), heldY = std::max(part.y - kTileMargin, kept.y);
            const PixelRect held{heldX, heldY, std::min(part.x + part.width + kTileMargin, kept.x + kept.width) - heldX,
                                 std::min(part.y + part.height + kTileMargin, kept.y + kept.height) - heldY};
            const TexturePage& tile = *tilePages.emplace_back(TexturePage::AdmitPart(picture, held));
            const int left = part.x - held.x, top = part.y - held.y;
            const Vec2 texel{1.0f / static_cast<float>(tile.Width()), 1.0f / static_cast<float>(tile.Height())};
            tiles.push_back({&tile,
                             Upright(part),
                             {Point(left, top + part.height) * texel, Point(left + part.width, top) * texel}});
        }
    }
    return tiles;
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return Color::Clear();
    const std::vector<uint8_t> pixel = picture.ToBitmap({x, Height() - 1 - y, 1, 1}).pixels;
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Bitmap Texture::ReadPixels(const Rect& block) const {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return picture.ToBitmap(
        {whole(block.min.x), Height() - whole(block.max.y), whole(block.Width()), whole(block.Height())});
}

Rect Texture::Upright(const PixelRect& block) const {
    return Rect::FromSize(Point(block.x, Height() - block.y - block.height), Point(block.width, block.height));
}

} // namespace velmora
