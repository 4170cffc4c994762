#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace velmora {

/// One match: group 0 is the whole of it. A group that took no part is empty.
struct RegexMatch {
    std::vector<std::string_view> groups;
    /// Where the whole match starts in the searched text.
    size_t position = 0;

    std::string_view operator[](size_t group) const { return group < groups.size() ? groups[group] : ""; }
};

/// A regular expression for player text of any length. It never backtracks: one search reads the text once, so no
/// pattern and no text can stall a frame. "." does not match a line feed, "^" and "$" are the ends of the whole text,
/// "+?" and "*?" are lazy. Back references and look-arounds do not exist.
class Regex {
public:
    enum class Case { Sensitive, Ignored };

    /// Throws `std::invalid_argument` for a pattern that does not compile.
    explicit Regex(std::string_view pattern, Case letters = Case::Sensitive);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool Matches(std::string_view text) const { return Find(text).has_value(); }
    /// The first match that starts at or after `from`.
    std::optional<RegexMatch> Find(std::string_view text, size_t from = 0) const;
    /// Every match, left to right, none overlapping.
    std::vector<RegexMatch> FindAll(std::string_view text) const;

    /// Replaces every match. "$1" ... "$9" stand for groups, "$0" for the whole match and "$$" for "$".
    std::string ReplaceAll(std::string_view text, std::string_view replacement) const;
    std::string ReplaceAll(std::string_view text, const std::function<std::string(const RegexMatch&)>& replace) const;

    /// A pattern that matches exactly `text`, such as a search that the player typed.
    static std::string Escape(std::string_view text);

private:
    void ForEach(std::string_view text, const std::function<void(const RegexMatch&)>& visit) const;

    std::unique_ptr<re2::RE2> expression;
};

} // namespace velmora
