/*
 * Opens a font file once for two libraries: HarfBuzz reads its tables at construction, and
 * FreeType opens the same mapped bytes when an outline is first needed. Shared pointers, some held
 * inside deleters, keep the mapping and the FreeType library alive until their last user is gone.
 */
#include "engine/text/Font.h"

#include <stdexcept>

#include "engine/text/TextLibraries.h"
#include "platform/storage/MappedFile.h"

namespace velmora {
namespace {

// Started by the first call. If that throws, the static stays unset and the next call tries again.
std::shared_ptr<FT_LibraryRec_> OutlineLibrary() {
    static const std::shared_ptr<FT_LibraryRec_> library = [] {
        FT_Library opened = nullptr;
        if (FreeType().Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType does not start");
        return std::shared_ptr<FT_LibraryRec_>(opened, FreeType().Done_FreeType);
    }();
    return library;
}

/// The mapped file's bytes, which the blob keeps mapped for as long as it lives.
std::shared_ptr<hb_blob_t> BlobOf(const std::shared_ptr<const ByteStore>& mapped) {
    // Without a mapping the blob is empty, which the constructor then reports as not being a font.
    const std::span<const uint8_t> bytes = mapped ? mapped->Bytes() : std::span<const uint8_t>();
    using Held = std::shared_ptr<const ByteStore>;
    // The blob owns a heap copy of the shared pointer, and HarfBuzz runs the lambda to delete it
    // when the blob goes.
    hb_blob_t* blob = HarfBuzz().blob_create(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<unsigned int>(bytes.size()), HB_MEMORY_MODE_READONLY,
                                             new Held(mapped), [](void* held) { delete static_cast<Held*>(held); });
    return {blob, HarfBuzz().blob_destroy};
}

} // namespace

Font::Font(const std::filesystem::path& path) : file(path), mapped(MapFile(path)), bytes(BlobOf(mapped)) {
    const std::shared_ptr<hb_face_t> tables(HarfBuzz().face_create(bytes.get(), 0), HarfBuzz().face_destroy);
    // HarfBuzz makes a face from any bytes without an error, so a count of zero is the sign of a
    // bad file.
    if (HarfBuzz().face_get_glyph_count(tables.get()) == 0) throw std::runtime_error("Not a font: " + file.string());

    // The shaper keeps its own reference to the tables, so the local one may end with the
    // constructor.
    shaper.reset(HarfBuzz().font_create(tables.get()), HarfBuzz().font_destroy);
    // HarfBuzz's default scale is font units: with 1000 to the em, capitals 700 units high give a
    // cap height of 0.7.
    emsPerUnit = 1.0f / static_cast<float>(HarfBuzz().face_get_upem(tables.get()));
    isColored = HarfBuzz().ot_color_has_png(tables.get()) != 0;
    hb_position_t capUnits = 0;
    HarfBuzz().ot_metrics_get_position_with_fallback(shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capUnits);
    capHeight = static_cast<float>(capUnits) * emsPerUnit;
}

bool Font::Has(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return HarfBuzz().font_get_nominal_glyph(shaper.get(), code, &glyph) != 0;
}

// Fills the cached face without a lock, so calls for one font must not overlap.
FT_FaceRec_* Font::Face() const {
    if (face) return face.get();
    const auto library = OutlineLibrary();
    FT_Face opened = nullptr;
    unsigned int size = 0;
    const auto* data = reinterpret_cast<const FT_Byte*>(HarfBuzz().blob_get_data(bytes.get(), &size));
    if (FreeType().New_Memory_Face(library.get(), data, static_cast<FT_Long>(size), 0, &opened) != 0) {
        throw std::runtime_error("Cannot open the font " + file.string());
    }
    // The deleter holds the library, which has to outlive its faces, and the bytes that the face reads.
    face.reset(opened, [library, held = bytes](FT_Face closing) { FreeType().Done_Face(closing); });
    return opened;
}

void Font::Rest() const {
    if (mapped) mapped->Rest();
}

} // namespace velmora
