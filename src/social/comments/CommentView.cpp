/*
 * Fills a feed row from a comment record and also measures how tall such a row will be. Populate
 * copies the record and keeps the controller, after which the date, the mark and the avatar are
 * drawn from that copy. Taps and downloaded faces go back to the controller, which keeps the
 * avatars by lady id.
 */
#include "social/comments/CommentView.h"

#include "core/net/WebCom.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "social/comments/CommentController.h"

namespace velmora {

REGISTER_COMPONENT(CommentView);

void CommentView::OnCreate() {
    btnMark->onClick.Connect(this, [this] {
        if (commentController) commentController->OnClickMarkComment(*this);
    });
    btnAuthor->onClick.Connect(this, &CommentView::OpenLadyProfile);
}

CommentView& CommentView::Populate(const CommentData& commentData, CommentController& controller) {
    data = commentData;
    commentId = data.commentId;
    // Must be set before ShowAvatar, which stops early when there is no controller to ask for a
    // cached face.
    commentController = &controller;
    node->name = data.commentId;
    DummyPopulate(data.processedCommentText, data.quotedCommentText);
    txtLevel->SetText(data.ladyLevel);
    txtLadyName->SetText(data.fromLadyName);
    ShowDate();
    SetMarked(data.isMarked);
    ShowAvatar();
    return *this;
}

void CommentView::DummyPopulate(const std::string& comment, const std::string& quote) {
    txtComment->SetText(comment);
    SetQuote(quote);
}

float CommentView::MeasureHeight(const CommentData& comment) {
    DummyPopulate(comment.processedCommentText, comment.quotedCommentText);
    // With the default framings, a text 40 high and a quote 30 high give 120 + 40 + 30 + 32 = 222;
    // without a quote the row is 160.
    const float quote = comment.quotedCommentText.empty() ? 0 : txtQuote->PreferredHeight() + quoteFraming;
    return framing + txtComment->PreferredHeight() + quote;
}

void CommentView::SetQuote(const std::string& content) {
    goQuoteContainer->SetActive(!content.empty());
    if (!content.empty()) txtQuote->SetText(content);
}

void CommentView::SetMarked(bool isMarked) {
    checkMarkImage->SetActive(isMarked);
    stroke->SetActive(isMarked);
}

void CommentView::ShowDate() {
    constexpr double kDay = 24 * 60 * 60;
    // The cast drops the fraction, so 172799 seconds is still day 1 and shows the time passed,
    // while 172800 is day 2 and shows the date.
    const bool isRecent = static_cast<int>(data.createdOnTimespan / kDay) < 2;
    txtDate->SetText(isRecent ? Utilities::TimePassedSince(data.createdOnTimespan) : data.createdOn);
}

void CommentView::ShowAvatar() {
    // Cleared before anything else, or a reused row would keep the former lady's face while hers
    // loads or when she has none.
    avatarImage->ClearImages();
    if (data.avatarUrl.empty() || !commentController) return;
    if (const SpritePtr cached = commentController->CachedAvatar(data.fromLadyId)) {
        return avatarImage->PopulateSprite(cached);
    }
    // The cell may show another lady by the time her face arrives: it is hers all the same.
    const std::string ladyId = data.fromLadyId;
    WebCom::instance->TextureRequest(this, data.avatarUrl, [this, ladyId](const SpritePtr& sprite) {
        if (!sprite) return;
        if (commentController) commentController->CacheAvatar(ladyId, sprite);
        if (data.fromLadyId == ladyId) avatarImage->PopulateSprite(sprite);
    });
}

void CommentView::OpenLadyProfile() {
    if (!data.fromLadyId.empty()) GUIManager::instance->OpenProfileByLadyId(data.fromLadyId);
}

} // namespace velmora
