#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// One comment on a profile.
struct CommentData {
    /// A comment of a "player/get/profile/comments" page, whose age is told against the page's server time.
    static CommentData Parse(const Json& comment, int64_t serverTime);

    /// Turns her bracket markup into rich text and splits off what she quoted. Her own angle brackets stay text.
    void SetCommentText(const std::string& text);
    /// Written as the feed shows dates, "dd.MM.yy HH:mm:ss".
    void SetCreatedOnDate(const Json& createdOn);

    std::string avatarUrl;
    std::string commentId;
    std::string createdOn;
    double createdOnTimespan = 0; ///< Her age in seconds; 0 for one just posted.
    std::string fromLadyId;
    std::string fromLadyName;
    std::string ladyLevel;
    int repotedCount = 0; ///< Not 0 once someone has reported it.
    bool isMarked = false;
    bool canInviteLadyToParty = false;
    std::string originalCommentText; ///< As she wrote it; quoting copies it.
    std::string processedCommentText;
    std::string quotedCommentText; ///< Empty when she quotes nobody.
    float dataCellHeight = 0;

    bool operator==(const CommentData& other) const { return commentId == other.commentId; }
};

/// The text of a new comment that quotes this one.
std::string QuoteOf(const CommentData& comment);

} // namespace velmora
