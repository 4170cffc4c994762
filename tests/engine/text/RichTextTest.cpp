/*
 * Parses marked-up strings and checks both the characters that remain and the style each ends up
 * with. A character names its style by a position in the text's list of spans, which is how the
 * tests get from one to the other.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

SpanStyle StyleOf(const StyledText& text, size_t character) {
    return text.spans.at(text.characters.at(character).span);
}

} // namespace

TEST(RichText, TagsNestAndKeepSourceIndices) {
    const StyledText text = ParseRichText("💃<B>b<color=red>c<size=30><i>d</i></size></color></b>e");
    EXPECT_EQ(text.ToString(), "💃bcde");
    // Indices count UTF-16 units of the source, tags included: the dancer takes 0 and 1, "<B>"
    // takes 2 to 4, so "b" is at 5.
    EXPECT_EQ(text.characters[1].index, 5);
    const SpanStyle innermost = StyleOf(text, 3);
    EXPECT_TRUE(innermost.bold && innermost.italic);
    EXPECT_EQ(innermost.size, 30);
    EXPECT_EQ(innermost.color, Color::FromRgb(0xFF0000));
    EXPECT_FALSE(StyleOf(text, 4).bold || StyleOf(text, 4).color);
}

TEST(RichText, ReadsEveryFormOfColour) {
    for (const std::string value : {"#ff0084", "#FF0084FF", "\"#FF0084FF\"", "'#ff0084'"}) {
        EXPECT_EQ(StyleOf(ParseRichText("<color=" + value + ">x"), 0).color, Color::FromRgb(0xFF0084)) << value;
    }
}

TEST(RichText, BadTagsAreHarmless) {
    const std::pair<std::string, std::string> cases[] = {
        {"I <3 you > all", "I <3 you > all"}, {"<blink>x</blink>", "<blink>x</blink>"}, {"</b></color>x", "x"},
        {"<size=-4>x<size=>y", "xy"},         {"<<b>x</b>><color", "<x><color"},        {"a<br />b", "a\nb"}};
    for (const auto& [source, shown] : cases) EXPECT_EQ(ParseRichText(source).ToString(), shown);

    // The unreadable colour still opens a level, so the first "</color>" closes that one and "b"
    // stays red.
    const StyledText text = ParseRichText("<color=red><color=nope>a</color>b<size=1e9>c");
    EXPECT_EQ(StyleOf(text, 0).color, Color::FromRgb(0xFF0000));
    EXPECT_EQ(StyleOf(text, 1).color, Color::FromRgb(0xFF0000));
    EXPECT_LE(StyleOf(text, 2).size, 200);
}

TEST(RichText, EscapedTextIsShownAsTyped) {
    // The name ends in "<" and "b>" follows it, which would together form a tag if the escaping
    // missed the last character.
    const std::string name = "</color><size=99>Eve<";
    const StyledText text = ParseRichText("<color=red>" + EscapeMarkup(name) + "b></color>");
    EXPECT_EQ(text.ToString(), name + "b>");
    EXPECT_EQ(text.characters.front().span, text.characters.back().span);
    EXPECT_EQ(ParsePlainText(EscapeMarkup(name)).ToString(), name);
}

} // namespace velmora
