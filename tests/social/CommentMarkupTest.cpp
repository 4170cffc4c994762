#include <gtest/gtest.h>

#include <algorithm>

#include "base/Json.h"
#include "engine/text/RichText.h"
#include "social/comments/CommentData.h"

namespace velmora {
namespace {

struct MarkupCase {
    const char* written;
    const char* shown;
    const char* quoted;
};

/// What a comment shows of what she wrote, with the markup's tags read as the label reads them.
std::string Shown(const std::string& rich) {
    return ParseRichText(rich).ToString();
}

TEST(CommentMarkup, TurnsBracketTagsIntoStylesAndSplitsOffQuotes) {
    const MarkupCase cases[] = {
        {"[b]bold[/b] and [I]italic[/I]", "<b>bold</b> and <i>italic</i>", ""},
        {"[color=#FF0000]red[/color] [size=30]big[/size]", "<color=#FF0000>red</color> <size=30>big</size>", ""},
        {"[quote=Mia]Nice dress[/quote]Thanks!", "Thanks!", "<b><color=#721E7A>Mia</color></b>\nNice dress"},
        // A quote with nothing after it is no quote: its tags go and its text stays.
        {"[quote=Mia]Nice dress[/quote]", "Nice dress", ""},
        // Quoting a quote lists both, the innermost first.
        {"[quote=Zoe][quote=Mia]One[/quote]Two[/quote]Three", "Three",
         "<b><color=#721E7A>Mia</color></b>\nOne\n<b><color=#721E7A>Zoe</color></b>\nTwo"},
        // A line break anywhere keeps a quote from being split.
        {"[quote=Mia]One[/quote]\nTwo", "One\nTwo", ""},
        {"[unknown]tag[/b] left", "tag left", ""},
    };
    for (const MarkupCase& each : cases) {
        CommentData comment;
        comment.SetCommentText(each.written);
        EXPECT_EQ(comment.processedCommentText, each.shown) << each.written;
        EXPECT_EQ(comment.quotedCommentText, each.quoted) << each.written;
        EXPECT_EQ(comment.originalCommentText, each.written);
    }
}

TEST(CommentMarkup, WhatSheTypedInAngleBracketsStaysText) {
    CommentData comment;
    comment.SetCommentText("<b>not bold</b> [b]bold[/b] 5 < 6");
    EXPECT_EQ(Shown(comment.processedCommentText), "<b>not bold</b> bold 5 < 6");

    // A value that she gives a tag cannot close it early and open one of its own.
    comment.SetCommentText("[color=red><b]x[/color]");
    const StyledText shown = ParseRichText(comment.processedCommentText);
    EXPECT_TRUE(std::ranges::none_of(shown.spans, &SpanStyle::bold));
}

TEST(CommentMarkup, ALongTextWithManyOpenTagsIsReadAtOnce) {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += "[b][quote=";
    CommentData comment;
    comment.SetCommentText(text);
    // Each "[" takes the text up to the next "]" with it: only the last tag, which has none, is left.
    EXPECT_EQ(comment.processedCommentText, "[quote=");
}

TEST(CommentMarkup, ACommentOfAPageIsDecodedAndAgedAgainstTheServersTime) {
    const Json page = Json::Parse(R"({"id":"7","lady_id":"2104","lady_name":"Zoë &amp; Mia","reported":"1",
        "created_on_timestamp":1000,"comment":"5 &lt; 6 [quote=Mia]Hi[/quote]Yo","created_on":"2026-12-24 09:05:00",
        "can_be_invited_to_party":"true","lady_level":"19","avatar":"a.png"})");
    const CommentData comment = CommentData::Parse(page, 1000 + 3 * 86400);
    EXPECT_EQ(comment.fromLadyName, "Zoë & Mia");
    EXPECT_EQ(comment.originalCommentText, "5 < 6 [quote=Mia]Hi[/quote]Yo");
    EXPECT_EQ(comment.createdOn, "24.12.26 09:05:00");
    EXPECT_DOUBLE_EQ(comment.createdOnTimespan, 3 * 86400);
    EXPECT_EQ(comment.repotedCount, 1);
    EXPECT_FALSE(comment.canInviteLadyToParty) << "only a JSON true";
    EXPECT_EQ(QuoteOf(comment), "[quote=Zoë & Mia]5 < 6 [quote=Mia]Hi[/quote]Yo[/quote]");
}

} // namespace
} // namespace velmora
