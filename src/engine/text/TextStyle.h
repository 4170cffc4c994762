#pragma once

#include <limits>
#include <string>

namespace velmora {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The same row, at the right if it was at the left.
constexpr TextAlign AlignedRight(TextAlign align) {
    switch (align) {
        case TextAlign::TopLeft: return TextAlign::TopRight;
        case TextAlign::Left: return TextAlign::Right;
        case TextAlign::BottomLeft: return TextAlign::BottomRight;
        default: return align;
    }
}

/// Left and right swapped, as in a mirror.
constexpr TextAlign Mirrored(TextAlign align) {
    switch (align) {
        case TextAlign::TopRight: return TextAlign::TopLeft;
        case TextAlign::Right: return TextAlign::Left;
        case TextAlign::BottomRight: return TextAlign::BottomLeft;
        default: return AlignedRight(align);
    }
}

/// What becomes of text that does not fit its box.
enum class TextOverflow { Spill, Truncate, Ellipsis };

/// The direction of a paragraph, which orders the runs of either direction within it.
enum class TextDirection {
    /// That of its first strong letter: for what a player wrote, alone.
    FromText,
    LeftToRight,
    RightToLeft,
};

/// Everything that decides which glyphs a text turns into and how wide they are.
struct TextStyle {
    /// Empty for the default family.
    std::string family;
    float size = 24;
    int weight = 400;
    bool italic = false;
    /// In ems.
    float letterSpacing = 0;
    bool upperCase = false;
    bool rich = true;
    TextDirection direction = TextDirection::FromText;

    bool operator==(const TextStyle&) const = default;
};

/// The room that a text gets, and how it uses it.
struct TextBox {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    float width = kUnbounded;
    float height = kUnbounded;
    TextAlign align = TextAlign::TopLeft;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Spill;
    /// 0 for any number.
    int maxLines = 0;
    /// Below 1, the text shrinks down to this factor before it overflows.
    float minScale = 1;
    float lineSpacing = 1;

    bool operator==(const TextBox&) const = default;
};

} // namespace velmora
