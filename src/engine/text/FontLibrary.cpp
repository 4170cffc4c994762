/*
 * Reads the list of font families, then answers requests for a family, weight and slant with the
 * nearest face and what must be faked on it. Choose looks a family up by name, Cover searches the
 * families for one that has a character, and both leave the pick to Nearest, which opens font
 * files on demand. The library owns the opened fonts, so a FontChoice must not outlive it.
 */
#include "engine/text/FontLibrary.h"

#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/Assets.h"
#include "engine/text/Graphemes.h"

namespace velmora {
namespace {

constexpr int kRegularWeight = 400;
// A face this much lighter than what was asked for is thickened.
constexpr int kFakeBoldGap = 300;
constexpr float kFakeBoldEms = 0.02f;
// Counts for more than any difference in weight.
constexpr int kWrongSlantCost = 10000;

} // namespace

const FontLibrary& FontLibrary::Shared() {
    static const FontLibrary library(Assets::Find("Fonts/fonts.xml").value_or("Fonts/fonts.xml"));
    return library;
}

// The result of loading is not checked here: a missing file leaves an empty document, which ends
// in the exception below.
FontLibrary::FontLibrary(const std::filesystem::path& list) {
    pugi::xml_document document;
    document.load_file(list.c_str());
    for (const pugi::xml_node entry : document.child("Fonts").children("Family")) {
        Family family{entry.attribute("name").as_string(), entry.attribute("thicken").as_float(), {}};
        for (const pugi::xml_node face : entry.children("Face")) {
            family.faces.push_back({list.parent_path() / face.attribute("file").as_string(),
                                    face.attribute("weight").as_int(kRegularWeight), face.attribute("italic").as_bool(),
                                    nullptr});
        }
        // Nearest takes the best of a family's faces without checking that there is one, so a
        // family without faces must not get in.
        if (!family.faces.empty()) families.push_back(std::move(family));
    }
    if (families.empty()) throw std::runtime_error("No fonts are listed in " + list.string());
}

void FontLibrary::RestFiles() const {
    for (const Family& family : families) {
        for (const Face& face : family.faces) {
            if (face.font) face.font->Rest();
        }
    }
}

FontChoice FontLibrary::Choose(std::string_view family, int weight, bool italic) const {
    const auto found = family.empty() ? families.begin() : std::ranges::find(families, family, &Family::name);
    if (found == families.end()) throw std::invalid_argument("No font family is called " + std::string(family));
    return Nearest(*found, weight, italic);
}

// The first round wants a coloured font for emoji and a plain one for other text; the second takes
// any font with the character. Only the first code point is looked up, so the grapheme must not be
// empty. Each family tried on the way has its nearest face opened.
FontChoice FontLibrary::Cover(std::u32string_view grapheme, FontChoice preferred, int weight, bool italic) const {
    const bool wantsColor = IsEmoji(grapheme);
    const auto suits = [&](const Font& font, bool isChoosy) {
        return font.Has(grapheme.front()) && (!isChoosy || font.IsColored() == wantsColor);
    };
    for (const bool isChoosy : {true, false}) {
        if (suits(*preferred.font, isChoosy)) return preferred;
        for (const Family& family : families) {
            const FontChoice choice = Nearest(family, weight, italic);
            if (suits(*choice.font, isChoosy)) return choice;
        }
    }
    return preferred;
}

FontChoice FontLibrary::Nearest(const Family& family, int weight, bool italic) {
    // Asked for italic 400, an upright 400 costs 10000 and an italic 700 costs 300, so the italic
    // wins. On a tie the face listed first does.
    const Face& face = *std::ranges::min_element(family.faces, {}, [&](const Face& candidate) {
        return std::abs(candidate.weight - weight) + (candidate.italic == italic ? 0 : kWrongSlantCost);
    });
    if (!face.font) face.font = std::make_unique<Font>(face.file);
    // Asked for 700 with only 400 at hand, the gap of 300 just reaches the limit; a face heavier
    // than asked for is not thinned.
    const float fakeBold = weight - face.weight >= kFakeBoldGap ? kFakeBoldEms : 0;
    return {face.font.get(), family.thicken + fakeBold, italic && !face.italic};
}

} // namespace velmora
