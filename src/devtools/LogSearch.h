#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// A log line with every match of a search marked.
struct HighlightedLine {
    std::string markup;
    /// Where each match begins among the characters that show, in UTF-16 units.
    std::vector<int> matches;
};

/// Finds the text in any case, in a line of markup whose message is escaped. It never matches inside a tag.
HighlightedLine HighlightMatches(std::string_view line, std::string_view searchText);

} // namespace velmora
