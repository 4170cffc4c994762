/*
 * Turns tagged or plain UTF-8 into a flat list of code points, each with its UTF-16 position in
 * the source and the number of its style span. One reader consumes the input from the front;
 * stacks of open tags give the current style, and each style tag it accepts adds a span for the
 * characters that follow. Skipped tags still advance the position, so an index refers to the text
 * as it was written.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>

#include "base/Strings.h"
#include "base/Unicode.h"

namespace velmora {
namespace {

// An invisible word joiner after the bracket keeps it from opening a tag.
constexpr std::string_view kEscapedBracket = "<\u2060";
// In bytes, with both brackets; an opening bracket with no closing one this near stays text.
constexpr size_t kLongestTag = 32;
// Players can write size tags in their comments.
constexpr double kLargestSize = 200;

// The reader has already lowercased the tag, so "Red" matches too.
std::optional<Color> ParseColor(std::string_view value) {
    static constexpr auto kNames = std::to_array<std::pair<std::string_view, uint32_t>>(
        {{"aqua", 0x00FFFF},    {"black", 0x000000},     {"blue", 0x0000FF},    {"brown", 0xA52A2A},
         {"cyan", 0x00FFFF},    {"darkblue", 0x00008B},  {"fuchsia", 0xFF00FF}, {"gold", 0xFFD700},
         {"gray", 0x808080},    {"green", 0x008000},     {"grey", 0x808080},    {"lime", 0x00FF00},
         {"magenta", 0xFF00FF}, {"lightblue", 0xADD8E6}, {"maroon", 0x800000},  {"navy", 0x000080},
         {"olive", 0x808000},   {"orange", 0xFFA500},    {"pink", 0xFFC0CB},    {"purple", 0x800080},
         {"red", 0xFF0000},     {"silver", 0xC0C0C0},    {"teal", 0x008080},    {"white", 0xFFFFFF},
         {"yellow", 0xFFFF00}});
    for (const auto& [name, rgb] : kNames) {
        if (value == name) return Color::FromRgb(rgb);
    }
    return Color::Parse(value);
}

// A size below 1 counts as a bad value, while 500 is brought down to 200.
std::optional<float> ParseSize(std::string_view value) {
    const auto size = ParseDouble(value);
    if (!size || *size < 1) return std::nullopt;
    return static_cast<float>(std::min(*size, kLargestSize));
}

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && Contains("\"'", value.substr(0, 1));
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The values of the open tags of one kind; the innermost counts.
template <class T>
class OpenTags {
public:
    // Empty when no tag is open, or when the open ones all had bad values.
    std::optional<T> Current() const { return values.empty() ? std::nullopt : values.back(); }
    /// A tag with a bad value changes nothing, but still pairs with its closing tag.
    void Open(std::optional<T> value) { values.push_back(value ? value : Current()); }
    // After size=20 and size=x the stack holds 20 twice, so the first closing tag leaves 20 in
    // force.
    void Close() {
        if (!values.empty()) values.pop_back();
    }

private:
    std::vector<std::optional<T>> values;
};

class TextReader {
public:
    explicit TextReader(std::string_view text) : rest(text) {}

    StyledText Read(bool readsTags) && {
        result.characters.reserve(std::min(rest.size(), kMaxShownCharacters));
        while (!rest.empty() && result.characters.size() < kMaxShownCharacters) {
            // This is tried before tags, and in plain text too, so both readers show a single
            // bracket. Add comes before Skip because a character records the end index as it
            // stands; the pair then takes up two UTF-16 units.
            if (rest.starts_with(kEscapedBracket)) {
                Add(U'<');
                Skip(kEscapedBracket.size());
            } else if (!readsTags || !ReadTag()) {
                const char32_t code = TakeCodePoint(rest);
                Add(code);
                result.endIndex += Utf16Units(code);
            }
        }
        return std::move(result);
    }

private:
    bool ReadTag() {
        if (rest.front() != '<') return false;
        const size_t end = rest.substr(0, kLongestTag).find_first_of("<>\n", 1);
        // Another opening bracket or a line feed before the closing one leaves this bracket as
        // text. Apply runs before Skip, so the line feed of a br tag gets the index of the tag's
        // opening bracket.
        if (end == std::string_view::npos || rest[end] != '>' || !Apply(ToLower(rest.substr(1, end - 1)))) return false;
        Skip(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag == "br" || tag == "br/" || tag == "br /") {
            Add(U'\n');
            return true;
        }
        // Without an equals sign, npos + 1 wraps to 0 and the value is the whole tag; only the
        // size= and color= branches read it.
        const std::string_view value = Unquoted(tag.substr(tag.find('=') + 1));
        if (tag == "b")
            bold.Open(true);
        else if (tag == "/b")
            bold.Close();
        else if (tag == "i")
            italic.Open(true);
        else if (tag == "/i")
            italic.Close();
        else if (tag.starts_with("size="))
            size.Open(ParseSize(value));
        else if (tag == "/size")
            size.Close();
        else if (tag.starts_with("color="))
            color.Open(ParseColor(value));
        else if (tag == "/color")
            color.Close();
        else
            return false;
        // Spans are only appended, since earlier characters hold their numbers: for b, x, /b, y
        // the character x has span 1 and y has span 2.
        result.spans.push_back(
            {bold.Current().has_value(), italic.Current().has_value(), size.Current(), color.Current()});
        return true;
    }

    void Add(char32_t code) {
        result.characters.push_back({code, result.endIndex, static_cast<int>(result.spans.size()) - 1});
    }

    void Skip(size_t bytes) {
        result.endIndex += Utf16Length(rest.substr(0, bytes));
        rest.remove_prefix(bytes);
    }

    std::string_view rest;
    StyledText result;
    OpenTags<bool> bold;
    OpenTags<bool> italic;
    OpenTags<float> size;
    OpenTags<Color> color;
};

} // namespace

// An escaped bracket comes out bare, since its joiner was never stored.
std::string StyledText::ToString() const {
    std::u32string codes;
    for (const StyledCharacter& character : characters) codes += character.code;
    return ToUtf8(codes);
}

StyledText ParseRichText(std::string_view text) {
    return TextReader(text).Read(true);
}

StyledText ParsePlainText(std::string_view text) {
    return TextReader(text).Read(false);
}

std::string EscapeMarkup(std::string_view text) {
    return Replace(text, "<", kEscapedBracket);
}

} // namespace velmora
