/*
 * Turns a comment from the server or the input field into display text and builds the text for
 * quoting it. SetCommentText escapes the raw text, converts known bracket tags to rich text,
 * splits leading quotes from the reply and strips leftover brackets, in that order. The raw text
 * is kept as well, because QuoteOf wraps it in a new quote tag.
 */
#include "social/comments/CommentData.h"

#include <cctype>

#include "base/Dates.h"
#include "base/Regex.h"
#include "base/Strings.h"
#include "core/state/AnswerReads.h"
#include "engine/text/RichText.h"

namespace velmora {

namespace {

using enum Regex::Case;

struct Replacement {
    Regex pattern;
    const char* replacement;
};

// Order matters, as size and colour accept no ] in their content: [size=20][b]hi[/b][/size]
// matches because the bold brackets are already gone. The static list is built once, on first use.
const std::vector<Replacement>& StyleTags() {
    static const std::vector<Replacement> tags = [] {
        std::vector<Replacement> all;
        all.push_back({Regex(R"(\[b\](.+?)\[\/b\])", Ignored), "<b>$1</b>"});
        all.push_back({Regex(R"(\[i\](.+?)\[\/i\])", Ignored), "<i>$1</i>"});
        all.push_back({Regex(R"(\[size=([^\]]+)\]([^\]]+)\[\/size\])", Ignored), "<size=$1>$2</size>"});
        all.push_back({Regex(R"(\[color=([^\]]+)\]([^\]]+)\[\/color\])", Ignored), "<color=$1>$2</color>"});
        return all;
    }();
    return tags;
}

const Regex& QuoteSplit() {
    // Greedy up to the last closing quote tag, and it needs at least one character after it, so a
    // quote without a reply is not split off.
    static const Regex split(R"(^(.+\[\/quote\])(.+)$)");
    return split;
}

const Regex& QuoteTag(Regex::Case letters) {
    static const Regex sensitive(R"(\[quote=([^\]]+)\]([^\]]+)\[\/quote\])");
    static const Regex ignored(R"(\[quote=([^\]]+)\]([^\]]+)\[\/quote\])", Ignored);
    return letters == Sensitive ? sensitive : ignored;
}

/// The quotes of a comment, each as her name and what she quoted, innermost first.
std::string QuoteLines(std::string quote) {
    std::vector<std::string> lines;
    // A quote's content may hold no ], so the innermost matches first. Each round removes what it
    // found, so the loop ends: Bea's quote inside Ann's gives Bea, her words, Ann, her words.
    while (const auto match = QuoteTag(Sensitive).Find(quote)) {
        lines.push_back("<b><color=#721E7A>" + std::string(match->groups[1]) + "</color></b>");
        lines.emplace_back(match->groups[2]);
        quote = QuoteTag(Ignored).ReplaceAll(quote, "");
    }
    std::string joined = Join(lines, "\n");
    while (!joined.empty() && std::isspace(static_cast<unsigned char>(joined.back()))) joined.pop_back();
    return joined;
}

} // namespace

CommentData CommentData::Parse(const Json& comment, int64_t serverTime) {
    CommentData data;
    data.avatarUrl = comment["avatar"].Text();
    data.commentId = comment["id"].Text();
    data.fromLadyId = comment["lady_id"].Text();
    data.fromLadyName = PlayerText(comment["lady_name"]);
    data.repotedCount = comment.TryGetInt("reported");
    // An age by the server's clock, so a wrong clock on the device has no effect: 5000 against
    // 4400 gives 600.
    data.createdOnTimespan = static_cast<double>(serverTime - comment.TryGetInt("created_on_timestamp"));
    data.ladyLevel = comment["lady_level"].Text();
    data.canInviteLadyToParty =
        comment["can_be_invited_to_party"].IsBool() && comment["can_be_invited_to_party"].AsBool();
    data.SetCommentText(PlayerText(comment["comment"]));
    data.SetCreatedOnDate(comment["created_on"]);
    return data;
}

void CommentData::SetCommentText(const std::string& text) {
    originalCommentText = text;
    // What she typed is text; only the bracket tags that it names become markup.
    std::string styled = EscapeMarkup(text);
    for (const Replacement& tag : StyleTags()) styled = tag.pattern.ReplaceAll(styled, tag.replacement);

    std::string reply = styled;
    quotedCommentText.clear();
    if (const auto split = QuoteSplit().Find(styled)) {
        quotedCommentText = QuoteLines(std::string(split->groups[1]));
        reply = split->groups[2];
    }
    // Drops whatever still stands in square brackets, her own words included: "a [x] b" loses
    // "[x]".
    static const Regex leftTags(R"(\[(.*?)\])", Ignored);
    processedCommentText = leftTags.ReplaceAll(reply, "");
}

void CommentData::SetCreatedOnDate(const Json& value) {
    const std::optional<DateTime> date = ParseDateTime(value.Text());
    // Text that cannot be read as a date is shown as it came.
    createdOn = date ? FormatDateTime(*date, "%d.%m.%y %H:%M:%S") : value.Text();
}

std::string QuoteOf(const CommentData& comment) {
    return "[quote=" + comment.fromLadyName + "]" + comment.originalCommentText + "[/quote]";
}

} // namespace velmora
