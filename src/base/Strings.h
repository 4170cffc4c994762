#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Case is changed and compared for ASCII only: these serve tags, keys and codes, not the player's texts.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so that n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// White space around the number and a leading sign are allowed; anything else, or a value out of range, is not.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// Takes "," for ".", as the server's decimals need. Gives finite numbers only.
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Percent-encodes all but the characters that mean nothing in a URL.
std::string EscapeForUrl(std::string_view text);

/// Lets an unordered container of strings be searched by `string_view`.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace velmora
