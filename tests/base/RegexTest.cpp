/*
 * Checks the pattern syntax, replacement, search and running time of Regex on the kind of text
 * that players type. Markup chains three patterns, and both the syntax test and the timing test
 * run through it.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "base/Regex.h"

namespace velmora {
namespace {

// The comments' markup, as the social features turn it into rich text.
std::string Markup(std::string_view text) {
    static const Regex bold("\\[b\\](.+?)\\[\\/b\\]", Regex::Case::Ignored);
    static const Regex size("\\[size=([^\\]]+)\\]([^\\]]+)\\[\\/size\\]", Regex::Case::Ignored);
    static const Regex tag("\\[(.*?)\\]", Regex::Case::Ignored);
    // The innermost call runs first: bold, then size, then the removal of bracketed tags that are
    // left. Removing tags any earlier would take the markers that the other two patterns look for.
    return tag.ReplaceAll(size.ReplaceAll(bold.ReplaceAll(text, "<b>$1</b>"), "<size=$1>$2</size>"), "");
}

TEST(Regex, ReadsPatternsAsTheFeaturesWriteThem) {
    EXPECT_EQ(Markup("[B]one[/b] and [b]two[/B] [size=40]big[/size] [x]"),
              "<b>one</b> and <b>two</b> <size=40>big</size> ");
    // The lazy group stops at the first close; "." stops at a line feed.
    EXPECT_EQ(Markup("[b]a[/b]b[/b]"), "<b>a</b>b");
    EXPECT_EQ(Markup("[b]a\nb[/b]"), "a\nb");

    const Regex quote("^(.+\\[\\/quote\\])(.+)$");
    // The first group is greedy and runs to the last close, which leaves the second group just the
    // "!".
    const std::optional<RegexMatch> split = quote.Find("[quote=Mia]hi[/quote]yes[/quote]!");
    ASSERT_TRUE(split);
    EXPECT_EQ((*split)[1], "[quote=Mia]hi[/quote]yes[/quote]");
    EXPECT_EQ((*split)[2], "!");
    // The second group cannot cross the line feed, so the pattern fails to reach the end of the
    // text.
    EXPECT_FALSE(quote.Matches("[quote=Mia]hi[/quote]\nyes"));
    EXPECT_FALSE(quote.Matches("[QUOTE=Mia]hi[/QUOTE]yes"));
}

TEST(Regex, FillsReplacementsAndStepsOverEmptyMatches) {
    EXPECT_EQ(Regex("(a)|(b)").ReplaceAll("ab", "[$0:$1:$2]$$"), "[a:a:]$[b::b]$");
    // Empty matches fall before "a", before "é" and at the end. The step over "é" takes both of
    // its bytes.
    EXPECT_EQ(Regex("x*").ReplaceAll("aé", "-"), "-a-é-");
    // An empty match before "b", then "aa", then an empty one at the end.
    EXPECT_EQ(Regex("a*").ReplaceAll("baa", "-"), "-b--");
    EXPECT_EQ(Regex("<\\s*a[^>]*>|<\\s*\\/s*a>").ReplaceAll("<a href='x'>Mia</a> joined", ""), "Mia joined");
    EXPECT_THROW(Regex("(a"), std::invalid_argument);
}

TEST(Regex, SearchesForWhatThePlayerTypedOutsideTags) {
    const Regex search("(" + Regex::Escape("A.(b") + ")|(<\\/?(b|i|size|color)[^>]*>)", Regex::Case::Ignored);
    std::vector<size_t> found;
    const std::string marked = search.ReplaceAll("<color=a.(b>a.(B</color> axb", [&](const RegexMatch& match) {
        // The tag alternative takes a whole tag at once, so the typed words inside "<color=a.(b>"
        // are passed over. The tag goes back unchanged.
        if (match[1].empty()) return std::string(match[0]);
        found.push_back(match.position);
        return "<b>" + std::string(match[1]) + "</b>";
    });
    EXPECT_EQ(marked, "<color=a.(b><b>a.(B</b></color> axb");
    // The position counts in the searched text: the opening tag is 12 bytes long.
    EXPECT_EQ(found, std::vector<size_t>{12});
    EXPECT_EQ(Regex("é", Regex::Case::Ignored).FindAll("ÉéE").size(), 2);
}

// A backtracking engine takes hours or overflows its stack on these; one that reads the text once takes milliseconds.
TEST(Regex, StaysLinearOnAMegabyteOfPlayerText) {
    const auto start = std::chrono::steady_clock::now();
    for (std::string_view piece : {"[", "[b]", "[b]x[/b", "[size=", "[size=1]a[", "a", "[quote=M]", "é"}) {
        std::string text;
        while (text.size() < (1 << 20)) text += piece;
        // A rewritten tag is as long as its source, and the others are cut out, so the text should
        // not grow.
        EXPECT_LE(Markup(text).size(), text.size() + text.size() / 2);
        Regex("^(.+\\[\\/quote\\])(.+)$").Matches(text);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

} // namespace
} // namespace velmora
