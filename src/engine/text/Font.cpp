#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>

#include <stdexcept>

namespace velmora {
namespace {

std::shared_ptr<FT_LibraryRec_> FreeType() {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType does not start");
        return std::shared_ptr<FT_LibraryRec_>(opened, FT_Done_FreeType);
    }();
    return library;
}

} // namespace

Font::Font(const std::filesystem::path& path)
    : file(path), bytes(hb_blob_create_from_file(path.c_str()), hb_blob_destroy) {
    const std::shared_ptr<hb_face_t> tables(hb_face_create(bytes.get(), 0), hb_face_destroy);
    if (hb_face_get_glyph_count(tables.get()) == 0) throw std::runtime_error("Not a font: " + file.string());

    shaper.reset(hb_font_create(tables.get()), hb_font_destroy);
    emsPerUnit = 1.0f / static_cast<float>(hb_face_get_upem(tables.get()));
    isColored = hb_ot_color_has_png(tables.get()) != 0;
    hb_position_t capUnits = 0;
    hb_ot_metrics_get_position_with_fallback(shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capUnits);
    capHeight = static_cast<float>(capUnits) * emsPerUnit;
}

bool Font::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), code, &glyph) != 0;
}

FT_FaceRec_* Font::Face() const {
    if (face) return face.get();
    const auto library = FreeType();
    FT_Face opened = nullptr;
    unsigned int size = 0;
    const auto* data = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(bytes.get(), &size));
    if (FT_New_Memory_Face(library.get(), data, static_cast<FT_Long>(size), 0, &opened) != 0) {
        throw std::runtime_error("Cannot open the font " + file.string());
    }
    // The deleter holds the library, which has to outlive its faces, and the bytes that the face reads.
    face.reset(opened, [library, held = bytes](FT_Face closing) { FT_Done_Face(closing); });
    return opened;
}

} // namespace velmora
