#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <linebreak.h>

#include "platform/SharedLibrary.h"

namespace velmora {

// clang-format off
#define VELMORA_HARFBUZZ_FUNCTIONS(X) \
    X(hb_, blob_create) X(hb_, blob_destroy) X(hb_, blob_get_data) X(hb_, face_create) \
    X(hb_, face_destroy) X(hb_, face_get_glyph_count) X(hb_, face_get_upem) X(hb_, font_create) X(hb_, font_destroy) \
    X(hb_, font_get_nominal_glyph) X(hb_, font_get_glyph_h_advance) X(hb_, ot_color_has_png) \
    X(hb_, ot_metrics_get_position_with_fallback) X(hb_, buffer_create) X(hb_, buffer_destroy) \
    X(hb_, buffer_clear_contents) X(hb_, buffer_add_utf32) X(hb_, buffer_set_direction) X(hb_, buffer_set_script) \
    X(hb_, buffer_reverse_clusters) X(hb_, buffer_get_length) X(hb_, buffer_get_glyph_infos) \
    X(hb_, buffer_get_glyph_positions) X(hb_, shape) X(hb_, unicode_funcs_get_default) X(hb_, unicode_script) \
    X(hb_, unicode_general_category)
#define VELMORA_FREETYPE_FUNCTIONS(X) \
    X(FT_, Init_FreeType) X(FT_, Done_FreeType) X(FT_, New_Memory_Face) X(FT_, Done_Face) X(FT_, Set_Pixel_Sizes) \
    X(FT_, Select_Size) X(FT_, Load_Glyph) X(FT_, Outline_Decompose) X(FT_, Outline_Get_CBox) X(FT_, Outline_Translate)
#define VELMORA_LINE_BREAK_FUNCTIONS(X) X(, init_linebreak) X(, set_linebreaks_utf32)
// clang-format on

/// The text stack is loaded when text is first shaped, drawn or broken, not with the game: the splash shows none, and
/// HarfBuzz and FreeType bring eight more libraries with them, each of which would slow the first frame.
struct HarfBuzzLibrary {
    VELMORA_HARFBUZZ_FUNCTIONS(VELMORA_LIBRARY_MEMBER)
};
struct FreeTypeLibrary {
    VELMORA_FREETYPE_FUNCTIONS(VELMORA_LIBRARY_MEMBER)
};
struct LineBreakLibrary {
    VELMORA_LINE_BREAK_FUNCTIONS(VELMORA_LIBRARY_MEMBER)
};

/// Each throws if its library cannot be loaded.
const HarfBuzzLibrary& HarfBuzz();
const FreeTypeLibrary& FreeType();
const LineBreakLibrary& LineBreaks();

} // namespace velmora
