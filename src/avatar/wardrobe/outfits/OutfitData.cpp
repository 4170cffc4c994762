/*
 * Parses outfit records and compares their names by lowercased code points, so that letter case
 * makes no difference.
 */
#include "avatar/wardrobe/outfits/OutfitData.h"

#include <algorithm>

#include "base/Unicode.h"

namespace velmora {
namespace {

std::u32string Folded(std::string_view text) {
    std::u32string letters = ToUtf32(text);
    std::ranges::transform(letters, letters.begin(), ToLowerLetter);
    return letters;
}

} // namespace

std::vector<OutfitData> OutfitData::ParseAll(const Json& outfits) {
    std::vector<OutfitData> records;
    for (const Json& record : outfits.Items())
        records.push_back({record.TryGetString("id"), record.TryGetString("name")});
    return records;
}

bool OutfitData::IsValidName(std::string_view name) {
    // The length is in UTF-16 units, where an emoji beyond the basic plane takes two: fifteen of
    // them make 30 and pass, sixteen fail.
    const int length = static_cast<int>(Utf16Length(name));
    return length >= MinNameLength && length <= MaxNameLength;
}

bool OutfitData::IsNamed(std::string_view text) const {
    return Folded(name) == Folded(text);
}

bool OutfitData::Matches(std::string_view search) const {
    // An empty search is found at position 0, so it matches every outfit.
    return Folded(name).find(Folded(search)) != std::u32string::npos;
}

} // namespace velmora
