/*
 * Splits text into the units that a reader sees as single characters, and tells which of them are
 * emoji. NextGrapheme holds the rules for boundaries, and PreviousGrapheme repeats it from the
 * start of the text, so its cost grows with the position.
 */
#include "engine/text/Graphemes.h"

#include <algorithm>

#include "engine/text/TextLibraries.h"

namespace velmora {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;

bool IsFlagLetter(char32_t code) {
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool ExtendsPrevious(char32_t code) {
    // Nothing this low is a mark, so plain Latin text skips the lookup of its category.
    if (code < 0x300) return false;
    const bool isSkinTone = code >= 0x1F3FB && code <= 0x1F3FF;
    const bool isEmojiTag = code >= 0xE0020 && code <= 0xE007F;
    const auto category = HarfBuzz().unicode_general_category(HarfBuzz().unicode_funcs_get_default(), code);
    return code == kZeroWidthJoiner || isSkinTone || isEmojiTag ||
           category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

} // namespace

size_t NextGrapheme(std::u32string_view text, size_t start) {
    if (start >= text.size()) return text.size();
    size_t end = start + 1;
    if (text[start] == U'\n' || end == text.size()) return end;
    if (text[start] == U'\r') return text[end] == U'\n' ? end + 1 : end;
    // Takes two letters at most: of three in a row, the third starts a grapheme of its own.
    if (IsFlagLetter(text[start]) && IsFlagLetter(text[end])) ++end;
    while (end < text.size()) {
        // A joiner binds only a pictograph after it: 1F468, 200D, 1F469 is one grapheme of three
        // code points, while a letter after the joiner starts a new one.
        const bool isJoined = text[end - 1] == kZeroWidthJoiner && IsPictograph(text[end]);
        if (!isJoined && !ExtendsPrevious(text[end])) break;
        ++end;
    }
    return end;
}

size_t PreviousGrapheme(std::u32string_view text, size_t end) {
    // Flags pair up from the left, so boundaries can only be found going forward.
    size_t start = 0;
    // With four flag letters and an end of 4, next goes 0, 2, 4 and start stays at 2. An end
    // inside a grapheme gives the start of that grapheme.
    for (size_t next = 0; next < end && next < text.size(); next = NextGrapheme(text, next)) start = next;
    return start;
}

bool IsPictograph(char32_t code) {
    return (code >= 0x1F000 && code <= 0x1FAFF) || (code >= 0x2600 && code <= 0x27BF);
}

bool IsEmoji(std::u32string_view grapheme) {
    if (grapheme.empty()) return false;
    const bool hasSelector = grapheme.find(kEmojiSelector) != std::u32string_view::npos;
    // Must stay sorted by code point, for the binary search and because its first entry serves as
    // the lower bound below.
    constexpr std::u32string_view kOlderEmoji =
        U"⌚⌛⏩⏪⏰⏳☔☕♈♉♊♋♌♍♎♏♐♑♒♓⚓⚡⚪⚫⚽⚾⛄⛅⛔⛪⛲⛳⛵⛺⛽✅✊✋✨❌❎❓❔❕❗❤➕➖➗⬛⬜⭐⭕";
    if (hasSelector || grapheme[0] < kOlderEmoji.front()) return hasSelector;
    // IsPictograph also accepts 2600 to 27BF, where many symbols are plain text, so down there
    // only the listed ones count.
    return (grapheme[0] >= 0x1F000 && IsPictograph(grapheme[0])) ||
           std::ranges::binary_search(kOlderEmoji, grapheme[0]);
}

} // namespace velmora
