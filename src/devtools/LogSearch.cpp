#include "devtools/LogSearch.h"

#include <algorithm>

#include "base/Unicode.h"
#include "engine/text/RichText.h"

namespace velmora {
namespace {

/// The length of the markup tag that the text begins with; 0 when there is none.
size_t TagLength(std::u32string_view text) {
    if (!text.starts_with(U'<')) return 0;
    const std::u32string_view name = text.substr(text.starts_with(U"</") ? 2 : 1);
    const auto isNamed = [&](std::u32string_view kind) { return name.starts_with(kind); };
    const size_t end = text.find(U'>');
    return end != text.npos && std::ranges::any_of(std::array{U"b", U"i", U"size", U"color"}, isNamed) ? end + 1 : 0;
}

bool StartsWithInAnyCase(std::u32string_view text, std::u32string_view wanted) {
    return std::ranges::equal(text.substr(0, wanted.size()), wanted, {}, ToLowerLetter, ToLowerLetter);
}

int ShownLength(std::u32string_view text) {
    constexpr char32_t kEscapeMark = U'\u2060';
    return Utf16Length(text) - static_cast<int>(std::ranges::count(text, kEscapeMark));
}

} // namespace

HighlightedLine HighlightMatches(std::string_view line, std::string_view searchText) {
    const std::u32string wanted = ToUtf32(EscapeMarkup(searchText));
    const std::u32string whole = ToUtf32(line);
    HighlightedLine result;
    int shown = 0;
    for (std::u32string_view rest = whole; !rest.empty();) {
        const size_t tag = TagLength(rest);
        const bool isMatch = tag == 0 && !wanted.empty() && StartsWithInAnyCase(rest, wanted);
        const std::u32string_view piece = rest.substr(0, isMatch ? wanted.size() : std::max<size_t>(tag, 1));
        result.markup += isMatch ? "<b><color=#702079>" + ToUtf8(piece) + "</color></b>" : ToUtf8(piece);
        if (isMatch) result.matches.push_back(shown);
        if (tag == 0) shown += ShownLength(piece);
        rest.remove_prefix(piece.size());
    }
    return result;
}

} // namespace velmora
