#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

struct hb_blob_t;
struct hb_font_t;
struct FT_FaceRec_;

namespace velmora {

class ByteStore;

/// One font file, ready for shaping and for drawing its glyphs. All measures are in ems.
class Font {
public:
    /// Throws when the file is not a font.
    explicit Font(const std::filesystem::path& file);

    /// Tells it from every other font of the process.
    uint32_t Id() const { return id; }
    bool Has(char32_t code) const;
    /// Its glyphs are coloured pictures instead of outlines.
    bool IsColored() const { return isColored; }
    float CapHeight() const { return capHeight; }
    float EmsPerUnit() const { return emsPerUnit; }

    hb_font_t* Shaper() const { return shaper.get(); }
    /// Opened on first use, since measuring needs no outlines.
    FT_FaceRec_* Face() const;
    /// Lets the file's pages leave the process until shaping or an outline reads them again.
    void Rest() const;

private:
    static inline uint32_t lastId = 0;

    uint32_t id = ++lastId;
    std::filesystem::path file;
    /// The file, mapped once for shaping and outlines alike.
    std::shared_ptr<const ByteStore> mapped;
    std::shared_ptr<hb_blob_t> bytes;
    std::shared_ptr<hb_font_t> shaper;
    mutable std::shared_ptr<FT_FaceRec_> face;
    float emsPerUnit = 0;
    float capHeight = 0;
    bool isColored = false;
};

} // namespace velmora
