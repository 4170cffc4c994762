#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace velmora {

/// A font, and what has to be faked because its family lacks the face that was asked for.
struct FontChoice {
    const Font* font = nullptr;
    /// How far every edge moves outward, in ems.
    float thicken = 0;
    bool fakeItalic = false;

    bool operator==(const FontChoice&) const = default;
};

/// The families listed in Fonts/fonts.xml. The first is the default, and any of them stands in for another that lacks
/// a character, in the order of the list.
class FontLibrary {
public:
    static const FontLibrary& Shared();

    /// Throws when the list cannot be read. The font files are opened when first needed.
    explicit FontLibrary(const std::filesystem::path& list);

    /// The nearest face of a family; an empty name is the default family, and an unknown one throws.
    FontChoice Choose(std::string_view family, int weight, bool italic) const;
    /// A face that can show the grapheme: `preferred` if it can, or if none can.
    FontChoice Cover(std::u32string_view grapheme, FontChoice preferred, int weight, bool italic) const;
    /// Lets the pages of the open fonts' files leave the process, as a screen goes: those of the fonts that the next
    /// one shows come back as it reads them, and the others, such as the language list's scripts, stay out.
    void RestFiles() const;

private:
    struct Face {
        std::filesystem::path file;
        int weight = 400;
        bool italic = false;
        mutable std::unique_ptr<Font> font;
    };
    struct Family {
        std::string name;
        float thicken = 0;
        std::vector<Face> faces;
    };

    static FontChoice Nearest(const Family& family, int weight, bool italic);

    std::vector<Family> families;
};

} // namespace velmora
