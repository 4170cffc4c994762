#include "devtools/LogSearch.h"

#include <algorithm>

#include "base/Regex.h"
#include "base/Unicode.h"
#include "engine/text/RichText.h"

namespace velmora {
namespace {

/// The characters that show of a piece of markup without tags, in UTF-16 units: escaping adds marks that do not.
int ShownLength(std::string_view text) {
    constexpr char32_t kEscapeMark = U'\u2060';
    const std::u32string characters = ToUtf32(text);
    return Utf16Length(characters) - static_cast<int>(std::ranges::count(characters, kEscapeMark));
}

} // namespace

HighlightedLine HighlightMatches(std::string_view line, std::string_view searchText) {
    HighlightedLine result{.markup = std::string(line)};
    if (searchText.empty()) return result;
    // The tags come first, so that at any place a whole tag is taken before the search text: the search never lands
    // inside one, even when it begins with "<".
    const Regex search("(</?(b|i|size|color)[^>]*>)|(" + Regex::Escape(EscapeMarkup(searchText)) + ")",
                       Regex::Case::Ignored);
    int shown = 0;
    size_t read = 0;
    result.markup = search.ReplaceAll(line, [&](const RegexMatch& match) {
        shown += ShownLength(line.substr(read, match.position - read));
        read = match.position + match[0].size();
        if (!match[1].empty()) return std::string(match[0]);
        result.matches.push_back(shown);
        shown += ShownLength(match[0]);
        return "<b><color=#702079>" + std::string(match[0]) + "</color></b>";
    });
    return result;
}

} // namespace velmora
