#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/text/DistanceField.h"
#include "engine/text/TextLibraries.h"
#include "engine/time/WorkTally.h"

namespace velmora {
namespace {

constexpr int kTexelsPerEm = 64;
constexpr int kSpreadTexels = static_cast<int>(GlyphImage::kSpread * kTexelsPerEm);
// FreeType counts in 64ths of a texel.
constexpr int kSubTexels = 64;
/// Threads beside the main one that work out a text's new distance fields: most of a first frame's glyphs come in
/// texts of several new ones, such as each name of the language list.
constexpr int kMostHelpers = 3;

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

/// A glyph's outline, traced into the field of its distances; working those out needs no FreeType.
struct Outline {
    DistanceField field;
    int left = 0;
    int bottom = 0;
    Bitmap bitmap;
};

std::optional<Outline> TraceGlyph(FT_Face face, uint32_t glyph) {
    FreeType().Set_Pixel_Sizes(face, 0, kTexelsPerEm);
    if (FreeType().Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    FT_Outline& outline = face->glyph->outline;
    if (outline.n_points == 0) return std::nullopt;

    FT_BBox box;
    FreeType().Outline_Get_CBox(&outline, &box);
    const int left = static_cast<int>(box.xMin / kSubTexels) - kSpreadTexels;
    const int bottom = static_cast<int>(box.yMin / kSubTexels) - kSpreadTexels;
    Bitmap bitmap(static_cast<int>(box.xMax / kSubTexels) + kSpreadTexels + 1 - left,
                  static_cast<int>(box.yMax / kSubTexels) + kSpreadTexels + 1 - bottom);
    FreeType().Outline_Translate(&outline, FT_Pos{-left} * kSubTexels, FT_Pos{-bottom} * kSubTexels);

    DistanceField field(bitmap.width, bitmap.height, kSpreadTexels);
    Trace(outline, field);
    return Outline{std::move(field), left, bottom, std::move(bitmap)};
}

GlyphImage FinishDistanceField(Outline& traced, const std::vector<uint8_t>& levels) {
    Bitmap& bitmap = traced.bitmap;
    std::ranges::fill(bitmap.pixels, 255);
    for (size_t texel = 0; const uint8_t level : levels) bitmap.pixels[texel++ * 4 + 3] = level;
    const Rect bounds = InEms(traced.left, traced.bottom, bitmap, kTexelsPerEm);
    return {Texture::Create(bitmap, TextureUse::Glyph), bounds};
}

GlyphImage MakeDistanceField(FT_Face face, uint32_t glyph) {
    std::optional<Outline> traced = TraceGlyph(face, glyph);
    return traced ? FinishDistanceField(*traced, traced->field.Levels()) : GlyphImage{};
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

std::unordered_map<uint64_t, GlyphImage>& Images() {
    static auto* images = new std::unordered_map<uint64_t, GlyphImage>;
    return *images;
}

uint64_t KeyOf(const Font& font, uint32_t glyph) {
    return uint64_t{font.Id()} << 32 | glyph;
}

/// Runs `work` for each index below `count`, on the calling thread and as many more as help. The helpers start and end
/// with the call, so nothing stays of them once a screen's new glyphs are made.
void SideBySide(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index; (index = next++) < count;) work(index);
    };
    const size_t helpers = std::min({count - 1, size_t{kMostHelpers}, size_t{std::thread::hardware_concurrency()}});
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (size_t helper = 0; helper < helpers; ++helper) threads.emplace_back(takeTurns);
    takeTurns();
}

/// Traces the glyphs that are not kept yet, from the first until `most` of them are traced, into `Glyph`s of a key,
/// an outline and room for its levels, and returns how many of `glyphs` it took. A glyph without ink is kept at once.
template <class Glyph>
size_t TraceNew(std::span<const GlyphOfFont> glyphs, size_t most, std::vector<Glyph>& traced) {
    size_t taken = 0;
    for (; taken < glyphs.size() && traced.size() < most; ++taken) {
        const auto& [font, glyph] = glyphs[taken];
        const uint64_t key = KeyOf(*font, glyph);
        if (font->IsColored() || Images().contains(key)) continue;
        if (std::ranges::any_of(traced, [key](const Glyph& made) { return made.key == key; })) continue;
        if (std::optional<Outline> outline = TraceGlyph(font->Face(), glyph)) {
            traced.push_back({key, std::move(*outline), {}});
        } else {
            Images()[key] = {};
        }
    }
    return taken;
}

/// Keeps the traced glyphs whose levels are worked out, but for those that were made meanwhile.
template <class Glyph>
void KeepNew(std::vector<Glyph>& made) {
    for (Glyph& glyph : made) {
        if (!Images().contains(glyph.key)) Images()[glyph.key] = FinishDistanceField(glyph.outline, glyph.levels);
    }
}

} // namespace

const GlyphImage& CachedGlyph(const Font& font, uint32_t glyph) {
    const uint64_t key = KeyOf(font, glyph);
    if (const auto found = Images().find(key); found != Images().end()) return found->second;
    const WorkTally::Stretch drawing(Work::Glyphs);
    return Images()[key] = font.IsColored() ? MakePicture(font.Face(), glyph) : MakeDistanceField(font.Face(), glyph);
}

void MakeGlyphs(std::span<const GlyphOfFont> glyphs) {
    struct Pending {
        uint64_t key;
        Outline outline;
        std::vector<uint8_t> levels;
    };
    std::vector<Pending> pending;
    const WorkTally::Stretch drawing(Work::Glyphs);
    TraceNew(glyphs, glyphs.size(), pending);
    if (pending.empty()) return;
    SideBySide(pending.size(), [&](size_t index) { pending[index].levels = pending[index].outline.field.Levels(); });
    KeepNew(pending);
}

struct GlyphBatch::Traced {
    uint64_t key;
    Outline outline;
    std::vector<uint8_t> levels;
};

GlyphBatch::GlyphBatch(std::span<const GlyphOfFont> glyphs, size_t most) {
    const WorkTally::Stretch drawing(Work::Glyphs);
    takenCount = TraceNew(glyphs, most, traced);
    if (traced.empty()) {
        isWorkedOut = true;
        return;
    }
    worker = std::jthread([this] {
        for (Traced& glyph : traced) glyph.levels = glyph.outline.field.Levels();
        isWorkedOut.store(true, std::memory_order_release);
    });
}

GlyphBatch::~GlyphBatch() = default;

bool GlyphBatch::TryFinish() {
    if (isKept) return true;
    if (!isWorkedOut.load(std::memory_order_acquire)) return false;
    const WorkTally::Stretch drawing(Work::Glyphs);
    KeepNew(traced);
    traced.clear();
    isKept = true;
    return true;
}

} // namespace velmora
