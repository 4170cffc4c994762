#include "engine/text/GlyphCache.h"

#include <unordered_map>

#include "engine/text/DistanceField.h"
#include "engine/text/TextLibraries.h"

namespace velmora {
namespace {

constexpr int kTexelsPerEm = 64;
constexpr int kSpreadTexels = static_cast<int>(GlyphImage::kSpread * kTexelsPerEm);
// FreeType counts in 64ths of a texel.
constexpr int kSubTexels = 64;

Vec2 ToTexels(const FT_Vector* point) {
    return Vec2{static_cast<float>(point->x), static_cast<float>(point->y)} / kSubTexels;
}

void Trace(FT_Outline& outline, DistanceField& field) {
    using Point = const FT_Vector*;
    constexpr FT_Outline_Funcs kTracer{
        .move_to =
            [](Point to, void* target) {
                static_cast<DistanceField*>(target)->MoveTo(ToTexels(to));
                return 0;
            },
        .line_to =
            [](Point to, void* target) {
                static_cast<DistanceField*>(target)->LineTo(ToTexels(to));
                return 0;
            },
        .conic_to =
            [](Point control, Point to, void* target) {
                static_cast<DistanceField*>(target)->QuadraticTo(ToTexels(control), ToTexels(to));
                return 0;
            },
        .cubic_to =
            [](Point first, Point second, Point to, void* target) {
                static_cast<DistanceField*>(target)->CubicTo(ToTexels(first), ToTexels(second), ToTexels(to));
                return 0;
            }};
    FreeType().Outline_Decompose(&outline, &kTracer, &field);
}

Rect InEms(int left, int bottom, const Bitmap& bitmap, float texelsPerEm) {
    const Vec2 corner{static_cast<float>(left), static_cast<float>(bottom)};
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    return Rect::FromSize(corner / texelsPerEm, size / texelsPerEm);
}

GlyphImage MakeDistanceField(FT_Face face, uint32_t glyph) {
    FreeType().Set_Pixel_Sizes(face, 0, kTexelsPerEm);
    if (FreeType().Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = face->glyph->outline;
    if (outline.n_points == 0) return {};

    FT_BBox box;
    FreeType().Outline_Get_CBox(&outline, &box);
    const int left = static_cast<int>(box.xMin / kSubTexels) - kSpreadTexels;
    const int bottom = static_cast<int>(box.yMin / kSubTexels) - kSpreadTexels;
    Bitmap bitmap(static_cast<int>(box.xMax / kSubTexels) + kSpreadTexels + 1 - left,
                  static_cast<int>(box.yMax / kSubTexels) + kSpreadTexels + 1 - bottom);
    FreeType().Outline_Translate(&outline, FT_Pos{-left} * kSubTexels, FT_Pos{-bottom} * kSubTexels);

    DistanceField field(bitmap.width, bitmap.height, kSpreadTexels);
    Trace(outline, field);
    std::ranges::fill(bitmap.pixels, 255);
    for (size_t texel = 0; const uint8_t level : field.Levels()) bitmap.pixels[texel++ * 4 + 3] = level;
    const Rect bounds = InEms(left, bottom, bitmap, kTexelsPerEm);
    return {Texture::Create(bitmap, TextureUse::Glyph), bounds};
}

/// Halves a premultiplied BGRA picture: emoji come far larger than any label shows them.
Bitmap Halved(const FT_Bitmap& source) {
    Bitmap bitmap(static_cast<int>(source.width) / 2, static_cast<int>(source.rows) / 2);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const uint8_t* upper = source.buffer + ptrdiff_t{2} * y * source.pitch + ptrdiff_t{8} * x;
            const uint8_t* lower = upper + source.pitch;
            const auto sum = [&](int channel) {
                return upper[channel] + upper[channel + 4] + lower[channel] + lower[channel + 4];
            };
            const int alpha = sum(3);
            uint8_t* pixel = bitmap.Pixel(x, y);
            for (int channel = 0; channel < 3 && alpha > 0; ++channel) pixel[channel] = sum(2 - channel) * 255 / alpha;
            pixel[3] = alpha / 4;
        }
    }
    return bitmap;
}

GlyphImage MakePicture(FT_Face face, uint32_t glyph) {
    if (FreeType().Select_Size(face, 0) != 0 || FreeType().Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlotRec& slot = *face->glyph;
    if (slot.bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    Bitmap bitmap = Halved(slot.bitmap);
    const float texelsPerEm = static_cast<float>(face->size->metrics.y_ppem) / 2;
    const Rect bounds = InEms(slot.bitmap_left / 2, slot.bitmap_top / 2 - bitmap.height, bitmap, texelsPerEm);
    return {Texture::Create(bitmap), bounds};
}

} // namespace

const GlyphImage& CachedGlyph(const Font& font, uint32_t glyph) {
    static std::unordered_map<uint64_t, GlyphImage> images;
    const uint64_t key = uint64_t{font.Id()} << 32 | glyph;
    if (const auto found = images.find(key); found != images.end()) return found->second;
    return images[key] = font.IsColored() ? MakePicture(font.Face(), glyph) : MakeDistanceField(font.Face(), glyph);
}

} // namespace velmora
