/*
 * Text helpers that change case and trim by ASCII rules alone, leaving the other bytes of UTF-8
 * text as they are. Replace is Split followed by Join, and the number readers share ParseNumber,
 * which gives an empty optional for unusable input. Trim and Words return views into their
 * argument, which must outlive them.
 */
#include "base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and therefore
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end means trailing characters, so "12a" is refused, not read as 12.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperCase);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return "";
    // For "  ab " the first and last kept positions are 2 and 3, giving a length of 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

// Inserted text is not searched again, and an empty `from` leaves the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it ends the loop at once and the whole
    // text is the single piece.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // For the last word the search gives npos, and substr then takes all that is left.
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    std::string dotted(text);
    // Every comma becomes a point, so "1,5" is 1.5, while "1,234.5" ends up with two points and is
    // refused.
    std::ranges::replace(dotted, ',', '.');
    const auto value = ParseNumber<double>(dotted);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsIgnoringCase(Trim(text), "true")) return true;
    if (EqualsIgnoringCase(Trim(text), "false")) return false;
    return std::nullopt;
}

std::string EscapeForUrl(std::string_view text) {
    std::string result;
    for (const char c : text) {
        // The two cases differ for ASCII letters only, so each byte of "é" is encoded, giving
        // "%C3%A9".
        const bool isPlain = LowerCase(c) != UpperCase(c) || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
        result += isPlain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return result;
}

} // namespace velmora
