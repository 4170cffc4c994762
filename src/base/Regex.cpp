/*
 * Wraps an RE2 expression that the constructor compiles once. Find does one search, and ForEach
 * repeats it from a moving position; FindAll and both ReplaceAll overloads are built on that walk.
 * Matches hold views into the searched text, so that text must outlive them, while replacements
 * build a new string.
 */
#include "base/Regex.h"

#include <re2/re2.h>

#include <stdexcept>

namespace velmora {
namespace {

// The step past an empty match keeps a UTF-8 character whole.
size_t NextCharacter(std::string_view text, size_t position) {
    // Bytes of the form 10xxxxxx continue a character, so from the start of the two-byte "é" the
    // step is two.
    ++position;
    while (position < text.size() && (static_cast<unsigned char>(text[position]) & 0xC0) == 0x80) ++position;
    return position;
}

// One digit is read, so "$12" is group 1 followed by "2". A group the pattern lacks adds nothing,
// and a "$" before anything else, or at the end, stays as it is.
void AppendTemplate(std::string& out, std::string_view replacement, const RegexMatch& match) {
    for (size_t index = 0; index < replacement.size(); ++index) {
        const char next = index + 1 < replacement.size() ? replacement[index + 1] : '\0';
        if (replacement[index] == '$' && next >= '0' && next <= '9') {
            out += match[static_cast<size_t>(next - '0')];
            ++index;
        } else if (replacement[index] == '$' && next == '$') {
            out += '$';
            ++index;
        } else {
            out += replacement[index];
        }
    }
}

} // namespace

Regex::Regex(std::string_view pattern, Case letters) {
    RE2::Options options;
    options.set_log_errors(false);
    options.set_case_sensitive(letters == Case::Sensitive);
    expression = std::make_unique<RE2>(re2::StringPiece(pattern.data(), pattern.size()), options);
    if (!expression->ok()) {
        throw std::invalid_argument("the pattern " + std::string(pattern) + " is wrong: " + expression->error());
    }
}

// Defined here because the header only declares RE2, and unique_ptr needs the complete type to
// delete it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<RegexMatch> Regex::Find(std::string_view text, size_t from) const {
    // A start equal to the size is allowed, so an empty match at the very end can be found.
    if (from > text.size()) return std::nullopt;
    std::vector<re2::StringPiece> pieces(static_cast<size_t>(expression->NumberOfCapturingGroups()) + 1);
    // The whole text goes in with an offset, not as a substring, so "^" does not match at `from`
    // in mid-text.
    if (!expression->Match(re2::StringPiece(text.data(), text.size()), from, text.size(), RE2::UNANCHORED,
                           pieces.data(), static_cast<int>(pieces.size()))) {
        return std::nullopt;
    }
    RegexMatch match{.position = static_cast<size_t>(pieces[0].data() - text.data())};
    for (const re2::StringPiece& piece : pieces) {
        match.groups.emplace_back(piece.data() ? std::string_view(piece.data(), piece.size()) : std::string_view());
    }
    return match;
}

// An empty match is followed by a search one character on, and a match may be empty where the one before it ended.
void Regex::ForEach(std::string_view text, const std::function<void(const RegexMatch&)>& visit) const {
    // With "a*" on "baa" this visits "" at 0, "aa" at 1 and "" at 3, then stops because an empty
    // match at the end leaves nowhere to step.
    size_t from = 0;
    while (std::optional<RegexMatch> match = Find(text, from)) {
        visit(*match);
        const size_t end = match->position + match->groups[0].size();
        if (!match->groups[0].empty()) {
            from = end;
        } else if (end < text.size()) {
            from = NextCharacter(text, end);
        } else {
            return;
        }
    }
}

std::vector<RegexMatch> Regex::FindAll(std::string_view text) const {
    std::vector<RegexMatch> matches;
    ForEach(text, [&](const RegexMatch& match) { matches.push_back(match); });
    return matches;
}

std::string Regex::ReplaceAll(std::string_view text, std::string_view replacement) const {
    return ReplaceAll(text, [replacement](const RegexMatch& match) {
        std::string out;
        AppendTemplate(out, replacement, match);
        return out;
    });
}

std::string Regex::ReplaceAll(std::string_view text,
                              const std::function<std::string(const RegexMatch&)>& replace) const {
    std::string out;
    // Everything before `copied` is already in `out`. Replacing "a*" in "baa" by "-" gives "-b--".
    size_t copied = 0;
    ForEach(text, [&](const RegexMatch& match) {
        out.append(text.substr(copied, match.position - copied));
        out += replace(match);
        copied = match.position + match.groups[0].size();
    });
    out.append(text.substr(copied));
    return out;
}

std::string Regex::Escape(std::string_view text) {
    return RE2::QuoteMeta(re2::StringPiece(text.data(), text.size()));
}

} // namespace velmora
