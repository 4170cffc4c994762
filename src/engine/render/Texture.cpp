#include "engine/render/Texture.h"

#include "engine/render/textures/TexturePage.h"

namespace velmora {
namespace {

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
