#pragma once

#include <string_view>

namespace velmora {

/// The end of what a reader takes for one character: a letter with its marks, a flag, a joined emoji.
size_t NextGrapheme(std::u32string_view text, size_t start);
/// The start of the grapheme that holds the code point before `end`.
size_t PreviousGrapheme(std::u32string_view text, size_t end);

bool IsPictograph(char32_t code);
/// Whether a grapheme is meant to be a coloured picture, even where a text font has a glyph for it.
bool IsEmoji(std::u32string_view grapheme);

} // namespace velmora
