#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace velmora {

/// What the tags around a stretch of text ask for.
struct SpanStyle {
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;
};

/// One code point that is to be shown, and where it stands in the source text, in UTF-16 units.
struct StyledCharacter {
    char32_t code = 0;
    int index = 0;
    int span = 0;
};

/// A text with its markup taken out.
struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<SpanStyle> spans = {SpanStyle{}};
    /// The index that follows the last character read.
    int endIndex = 0;

    std::string ToString() const;
};

/// Characters beyond this many are not shown.
inline constexpr size_t kMaxShownCharacters = 15000;

/// Reads <b>, <i>, <size=…>, <color=…> and <br>. Any other tag stays text, a bad value or a stray closing tag does
/// nothing, and a tag left open runs to the end.
StyledText ParseRichText(std::string_view text);
StyledText ParsePlainText(std::string_view text);

/// Makes a player's text safe to put among markup: it is shown as typed, and looks the same on a plain label.
std::string EscapeMarkup(std::string_view text);

} // namespace velmora
