/*
 * Compares two fonts opened on the same file, one of which is rested again and again while the
 * other is left alone. Both must give the same glyph bounds, texels, character coverage and cap
 * height.
 */
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/text/GlyphCache.h"

namespace velmora {
namespace {

// A font's file leaves the process between screens, and whatever reads it next finds it as it was.
TEST(Font, ARestedFileReadsAsBefore) {
    const std::filesystem::path file = Assets::Find("Fonts/Sans-Regular.ttf").value();
    const Font kept(file);
    const Font rested(file);
    for (uint32_t glyph = 1; glyph <= 40; ++glyph) {
        // Comes before glyphs 1, 9, 17, 25 and 33, so glyphs are asked for both right after a rest
        // and well after one.
        if (glyph % 8 == 1) rested.Rest();
        const GlyphImage& made = CachedGlyph(rested, glyph);
        const GlyphImage& expected = CachedGlyph(kept, glyph);
        EXPECT_EQ(made.bounds.min, expected.bounds.min) << glyph;
        EXPECT_EQ(made.bounds.max, expected.bounds.max) << glyph;
        // Stops the test on a mismatch, since the next line reads through both pointers after
        // checking one.
        ASSERT_EQ(made.texture != nullptr, expected.texture != nullptr) << glyph;
        if (made.texture) EXPECT_EQ(made.texture->ReadPixels().pixels, expected.texture->ReadPixels().pixels) << glyph;
    }
    rested.Rest();
    for (const char32_t code : {U'a', U'Z', U'7', U'\u0639'})
        EXPECT_EQ(rested.Has(code), kept.Has(code)) << static_cast<uint32_t>(code);
    EXPECT_EQ(rested.CapHeight(), kept.CapHeight());
}

} // namespace
} // namespace velmora
