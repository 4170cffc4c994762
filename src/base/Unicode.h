#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 everywhere, but the server counts their lengths in UTF-16 units, and so do limits and indices.
namespace velmora {

/// Takes one code point off the front of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);

constexpr int Utf16Units(char32_t code) {
    return code > 0xFFFF ? 2 : 1;
}
int Utf16Length(std::string_view text);
int Utf16Length(std::u32string_view text);
/// The first `units` UTF-16 units, or one fewer where that would split a character.
std::string Utf16Prefix(std::string_view text, int units);

/// Letters and digits of any script.
bool IsLetterOrDigit(char32_t code);
/// What a player wrote, set in a first-strong isolate for the game's text around it: inside, it keeps its own
/// direction; outside, it carries nothing along, so that the level after an Arabic name stays after it.
std::string Isolated(std::string_view text);
/// Without the invisible marks that order directions.
std::string WithoutDirectionMarks(std::string_view text);
char32_t ToUpperLetter(char32_t code);
char32_t ToLowerLetter(char32_t code);

} // namespace velmora
