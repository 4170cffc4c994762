#include "engine/text/GlyphCache.h"

#include <gtest/gtest.h>
#include <chrono>
#include <thread>

#include "engine/Assets.h"

namespace velmora {
namespace {

/// Its texels, row by row, or nothing for a glyph without ink.
std::vector<Color> TexelsOf(const GlyphImage& image) {
    std::vector<Color> texels;
    if (!image.texture) return texels;
    for (int y = 0; y < image.texture->Height(); ++y) {
        for (int x = 0; x < image.texture->Width(); ++x) texels.push_back(image.texture->PixelAt(x, y));
    }
    return texels;
}

// The threads that work out the fields side by side must give each glyph its own, exactly as one made alone.
TEST(GlyphCache, GlyphsMadeTogetherAreThoseMadeOneByOne) {
    const std::filesystem::path file = Assets::Find("Fonts/Sans-Regular.ttf").value();
    const Font together(file);
    const Font alone(file);
    std::vector<GlyphOfFont> glyphs;
    // A range with a blank glyph or two, and one asked for twice.
    for (uint32_t glyph = 1; glyph <= 40; ++glyph) glyphs.emplace_back(&together, glyph);
    glyphs.emplace_back(&together, 7);
    MakeGlyphs(glyphs);

    int inked = 0;
    for (uint32_t glyph = 1; glyph <= 40; ++glyph) {
        const GlyphImage& made = CachedGlyph(together, glyph);
        const GlyphImage& single = CachedGlyph(alone, glyph);
        EXPECT_EQ(made.bounds.min, single.bounds.min) << glyph;
        EXPECT_EQ(made.bounds.max, single.bounds.max) << glyph;
        EXPECT_EQ(TexelsOf(made), TexelsOf(single)) << glyph;
        inked += made.texture != nullptr;
    }
    EXPECT_GT(inked, 30);
}

// A batch works out its fields on a thread while the frames go on, and keeps none in place of one that a text which
// showed meanwhile has made.
TEST(GlyphCache, GlyphsMadeOverFramesAreThoseMadeAtOnceAndGiveWayToThoseMadeMeanwhile) {
    const std::filesystem::path file = Assets::Find("Fonts/Sans-Regular.ttf").value();
    const Font ahead(file);
    const Font alone(file);
    std::vector<GlyphOfFont> glyphs;
    for (uint32_t glyph = 1; glyph <= 40; ++glyph) glyphs.emplace_back(&ahead, glyph);

    GlyphBatch batch(glyphs, 12);
    ASSERT_GE(batch.TakenCount(), 12u);
    ASSERT_LT(batch.TakenCount(), glyphs.size());
    const std::vector<GlyphOfFont> shownMeanwhile{{&ahead, 20}};
    MakeGlyphs(shownMeanwhile);
    const TexturePtr madeMeanwhile = CachedGlyph(ahead, 20).texture;
    while (!batch.TryFinish()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    EXPECT_EQ(CachedGlyph(ahead, 20).texture, madeMeanwhile);
    for (uint32_t glyph = 1; glyph <= batch.TakenCount(); ++glyph) {
        EXPECT_EQ(TexelsOf(CachedGlyph(ahead, glyph)), TexelsOf(CachedGlyph(alone, glyph))) << glyph;
    }
}

} // namespace
} // namespace velmora
