#include "engine/render/Texture.h"

#include <cstring>

namespace velmora {
namespace {

/// Trimming leaves this much clear room and cuts on multiples of it, so that layers of one figure shrink alike.
constexpr int kTrimStep = 8;

PixelRect VisibleBlock(const Bitmap& bitmap) {
    int left = bitmap.width, right = 0, top = bitmap.height, bottom = 0;
    const Bitmap emptyRow(bitmap.width, 1);
    for (int y = 0; y < bitmap.height; ++y) {
        // Most rows of a figure's layer hold nothing, and comparing one whole is many times faster than walking it.
        if (std::memcmp(bitmap.Pixel(0, y), emptyRow.pixels.data(), emptyRow.pixels.size()) == 0) continue;
        const uint8_t* alphas = bitmap.Pixel(0, y) + 3;
        int first = 0, end = bitmap.width;
        while (first < end && alphas[size_t{4} * first] == 0) ++first;
        if (first == end) continue;
        while (alphas[size_t{4} * (end - 1)] == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

PixelRect WithMargin(const PixelRect& block, const Bitmap& within) {
    const auto start = [](int at) { return std::max(at / kTrimStep - 1, 0) * kTrimStep; };
    const auto end = [](int at, int limit) { return std::min(((at - 1) / kTrimStep + 2) * kTrimStep, limit); };
    const int x = start(block.x), y = start(block.y);
    return {x, y, end(block.x + block.width, within.width) - x, end(block.y + block.height, within.height) - y};
}

/// What the block has outside the bitmap comes out transparent.
Bitmap Crop(const Bitmap& bitmap, const PixelRect& block) {
    Bitmap cropped(std::max(block.width, 0), std::max(block.height, 0));
    const int left = std::max(block.x, 0), right = std::min(block.x + block.width, bitmap.width);
    if (right <= left) return cropped;
    for (int y = std::max(block.y, 0); y < std::min(block.y + block.height, bitmap.height); ++y) {
        std::memcpy(cropped.Pixel(left - block.x, y - block.y), bitmap.Pixel(left, y), size_t{4} * (right - left));
    }
    return cropped;
}

Vec2 Point(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

TexturePtr Texture::Create(Bitmap bitmap, TextureUse use) {
    return std::make_shared<Texture>(std::move(bitmap), use);
}

Texture::Texture(Bitmap bitmap, TextureUse use) : width(bitmap.width), height(bitmap.height) {
    const PixelRect visible = bitmap.IsEmpty() ? PixelRect{} : VisibleBlock(bitmap);
    if (visible.width == 0) return;
    opaqueBounds = Upright(visible);
    keptBlock = WithMargin(visible, bitmap);
    kept = keptBlock == PixelRect{0, 0, width, height} ? std::move(bitmap) : Crop(bitmap, keptBlock);

    page = TexturePage::Admit(kept, use);
    const PixelRect& place = page->Residents().back().place;
    const int left = place.x + page->Padding(), top = place.y + page->Padding();
    const Vec2 texel{1.0f / static_cast<float>(page->Width()), 1.0f / static_cast<float>(page->Height())};
    placement = {page.get(),
                 Upright(keptBlock),
                 {Point(left, top + kept.height) * texel, Point(left + kept.width, top) * texel}};
}

Texture::~Texture() {
    if (page) page->Remove(kept);
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0) return Color::Clear();
    const int column = x - keptBlock.x, row = height - 1 - y - keptBlock.y;
    if (column < 0 || row < 0 || column >= kept.width || row >= kept.height) return Color::Clear();
    const uint8_t* pixel = kept.Pixel(column, row);
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Bitmap Texture::ReadPixels(const Rect& block) const {
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    return Crop(kept, {whole(block.min.x) - keptBlock.x, height - whole(block.max.y) - keptBlock.y,
                       whole(block.Width()), whole(block.Height())});
}

Rect Texture::Upright(const PixelRect& block) const {
    return Rect::FromSize(Point(block.x, height - block.y - block.height), Point(block.width, block.height));
}

} // namespace velmora
