/*
 * Runs the comment feed of one profile, from loading pages to posting, marking, quoting, reporting
 * and deleting. Initiate asks for the page count, OnPagesCounted asks for the page and FillPage
 * reads it in over several frames; scrolling to the end starts the same path for the next page.
 * isNewCommentDataBeingLoaded keeps scrolling from starting a second load, and feedGeneration
 * together with the player id turns away late answers. Marks are held as comment ids, and the
 * input field and the action bar replace each other as marks come and go.
 */
#include "social/comments/CommentController.h"

#include "base/Log.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "social/comments/CommentView.h"
#include "social/profile/ProfilePopupController.h"

namespace velmora {

REGISTER_COMPONENT(CommentController);

void CommentController::OnCreate() {
    commentsScroller.Initiate<CommentView>(
        commentsList, [this](CommentView& view, CommentData& comment) { view.Populate(comment, *this); });
    commentsList->scroller->onValueChanged.Connect(this, [this](Vec2) { OnScrollChange(); });
    commentInputField->Placeholder().SetText(Translate("profile_add_comment") + " ...");
    btnSend->onClick.Connect(this, &CommentController::OnClickAddNewComment);
    btnDelete->onClick.Connect(this, &CommentController::OnClickDeleteMarkedComments);
    btnReport->onClick.Connect(this, &CommentController::OnClickReportMarkedComments);
    btnQuote->onClick.Connect(this, &CommentController::OnClickQuoteComment);
    btnUnmarkAll->onClick.Connect(this, &CommentController::OnClickDeselectAllComments);
    btnInviteToParty->onClick.Connect(this, &CommentController::OnClickInviteToParty);
    // Both stay hidden until a load ends, when FinishLoading shows the input.
    goInput->SetActive(false);
    manageMarkedCommentFields->SetActive(false);
}

void CommentController::OnDisable() {
    ClearCachedAvatars();
    // A page cut short here would leave the feed busy for good: the next opening starts it again.
    if (isNewCommentDataBeingLoaded) Reset();
}

void CommentController::Reset() {
    // Both steps are needed: stopping the routine ends a page that is being read in, and the new
    // number turns away answers still on their way.
    fill.Stop();
    ++feedGeneration;
    initialized = false;
    isNewCommentDataBeingLoaded = false;
    isOnScrollUpdate = false;
    markedComments.clear();
    // Before the tab is first opened, the feed has no list yet.
    if (commentsScroller.scroller) commentsScroller.ClearAndReloadData();
    ClearCachedAvatars();
}

void CommentController::Initiate(ProfilePopupController& popup) {
    // Opening the tab again keeps the loaded comments; a change of lady needs Reset first, or this
    // returns at once.
    if (initialized) return;
    mainController = &popup;
    initialized = true;
    areAllPagesLoadedFromServer = false;
    markedComments.clear();
    loadingAnimation->SetActive(true);
    goDefaultText->SetActive(false);
    isOnScrollUpdate = false;
    GetCommentPages(1, commentsTargetPlayerId);
    transCommentsFader->SetAsLastSibling();
    popup.RefreshDescription();
    UpdateNotifications();
}

void CommentController::UpdateNotifications() {
    StaticData.hasNewProfileComment = false;
    if (mainController) mainController->ToggleFeedNotification(false);
    GUIManager::instance->UpdateFooterNotifications();
    GUIManager::instance->OnNotificationsDataUpdate();
}

SpritePtr CommentController::CachedAvatar(const std::string& ladyId) const {
    const auto found = cachedAvatars.find(ladyId);
    return found == cachedAvatars.end() ? nullptr : found->second;
}

// Loading

void CommentController::GetCommentPages(int pageNum, const std::string& playerId) {
    // Set before the request, so that a scroll event in between cannot ask for the same page
    // twice.
    isNewCommentDataBeingLoaded = true;
    WebCom::instance->Request(this, "player/get/profile/comments/pages/count", {{"id", playerId}},
                              [this, pageNum, playerId, generation = feedGeneration](const Json& answer) {
                                  if (generation == feedGeneration) OnPagesCounted(answer, pageNum, playerId);
                              });
}

void CommentController::OnPagesCounted(const Json& answer, int pageNum, const std::string& playerId) {
    // The count of a lady who is no longer shown says nothing of this one's feed.
    if (playerId != commentsTargetPlayerId) return;
    // The count may arrive as a number or as text; any other answer, or text without a leading
    // number, counts as 0 and is treated as an empty feed.
    const int count = answer.IsNumber() || answer.IsString() ? std::atoi(answer.Text().c_str()) : 0;
    if (count == 0) {
        goDefaultText->SetActive(true);
        areAllPagesLoadedFromServer = true;
        return FinishLoading();
    }
    // With 3 pages in all, asking for page 4 ends here without a second request, and the flag
    // stops further scroll loads.
    if (count < pageNum) {
        isNewCommentDataBeingLoaded = false;
        areAllPagesLoadedFromServer = true;
        return;
    }
    if (count == pageNum) areAllPagesLoadedFromServer = true;
    WebCom::instance->Request(this, "player/get/profile/comments",
                              {{"id", playerId}, {"page", std::to_string(pageNum)}},
                              [this, playerId, generation = feedGeneration](const Json& answer) {
                                  if (generation == feedGeneration) OnPageDone(answer, playerId);
                              });
}

void CommentController::OnPageDone(const Json& answer, const std::string& playerId) {
    if (playerId != commentsTargetPlayerId || !answer.IsObject() || !answer.Has("comments")) return;
    // A page that arrives while the tab is hidden is dropped and the feed forgotten, so the next
    // Initiate begins at page 1.
    if (!node->IsActiveInTree()) return Reset();
    const int64_t serverTime = answer.TryGetLong("server_time_timestamp");
    // Her own new posts have pushed as many of this page's comments onto the pages before.
    const size_t skip = commentsScroller.data.size() % CommentsPerPage;
    // After 10 loaded comments and 2 posts the list holds 12, so page 2 is read from its third
    // entry, since its first two are already shown. The handle lets Reset stop the routine.
    fill = StartRoutine(FillPage(answer["comments"], skip, serverTime));
}

// Reads a page one comment per frame, which spreads the cost of measuring heights, and reloads the
// list once at the end. The answer is taken by value because the routine outlives the callback
// that received it.
Routine CommentController::FillPage(Json comments, size_t skip, int64_t serverTime) {
    const Json::List& all = comments.Items();
    for (size_t index = skip; index < all.size(); ++index) {
        CommentData comment = CommentData::Parse(all[index], serverTime);
        comment.dataCellHeight = MeasureHeight(comment);
        co_await EndOfFrame();
        commentsScroller.data.push_back(std::move(comment));
    }
    // The exchange both reads and clears the flag: a scroll load keeps her place, a first load
    // goes to the top.
    if (std::exchange(isOnScrollUpdate, false)) {
        commentsScroller.ReloadFromCurrentPosition();
    } else {
        commentsScroller.ReloadData();
        commentsList->scroller->ReloadData(0);
    }
    FinishLoading();
}

float CommentController::MeasureHeight(const CommentData& comment) {
    auto* measure = commentsScroller.cellTemplate->node->Get<CommentView>();
    return measure->MeasureHeight(comment);
}

void CommentController::FinishLoading() {
    isNewCommentDataBeingLoaded = false;
    loadingAnimation->SetActive(false);
    ShowInput();
}

void CommentController::OnScrollChange() {
    if (isNewCommentDataBeingLoaded || areAllPagesLoadedFromServer || commentsScroller.data.empty()) return;
    if (!commentsList->scroller->IsAtEnd()) return;
    Log::Info("Scroll Update");
    isOnScrollUpdate = true;
    // The number of held comments gives the page: 20 and 23 both lead to page 3, the 3 extra being
    // her own posts, which the skip in OnPageDone allows for.
    const int page = static_cast<int>(commentsScroller.data.size()) / CommentsPerPage + 1;
    GetCommentPages(page, commentsTargetPlayerId);
}

// Posting

void CommentController::OnClickAddNewComment() {
    // A tap while the guard is still held by the previous post is dropped, so one comment is not
    // sent twice.
    if (isButtonClicked) return;
    const std::string text = commentInputField->Text();
    if (text.empty()) return GUIManager::instance->ShowErrorPopup(Translate("profile_comment_too_short"));
    // The text and target are captured, because the field and the shown lady may change before the
    // answer comes.
    WebCom::instance->Request(
        this, "player/add/profile/comment", {{"id", commentsTargetPlayerId}, {"comment", text}},
        [this, text, target = commentsTargetPlayerId](const Json& answer) { PostNewCommentDone(answer, text, target); },
        {.holding = isButtonClicked});
}

void CommentController::PostNewCommentDone(const Json& answer, const std::string& text, const std::string& target) {
    if (Ports::tutorial->Exists()) TutorialData.isProfileCommentClicked = true;
    if (!IsAccepted(answer)) return ShowMessage(answer);
    // Posted on the lady shown before: it is no comment of this feed.
    if (target != commentsTargetPlayerId) return NotifyMessage(answer);
    CommentData comment;
    comment.avatarUrl = answer["avatar"].Text();
    comment.commentId = answer["id"].Text();
    comment.SetCommentText(text);
    comment.createdOn = answer["date"].Text();
    comment.fromLadyId = std::to_string(PlayerData.lady_id);
    comment.fromLadyName = PlayerData.lady_name;
    comment.ladyLevel = std::to_string(PlayerData.level);
    NotifyMessage(answer);
    commentInputField->SetText("");
    comment.dataCellHeight = MeasureHeight(comment);
    // Goes in front to keep the newest first; the height has to be set before the move, which
    // gives the comment's contents away.
    commentsScroller.data.insert(commentsScroller.data.begin(), std::move(comment));
    goDefaultText->SetActive(false);
    commentsList->scroller->ReloadData(0);
}

void CommentController::PreloadCommentInputForTutorial() {
    commentInputField->SetText(Translate("tutorial_profile_comment_placeholder"));
}

// Marking

std::vector<CommentData*> CommentController::MarkedComments() {
    std::vector<CommentData*> marked;
    for (const std::string& id : markedComments) {
        // Ids whose comment is no longer in the data are passed over, so the result can be shorter
        // than markedComments. Use the pointers at once, as a change of the data can make them
        // stale.
        if (CommentData* comment = commentsScroller.Find(id)) marked.push_back(comment);
    }
    return marked;
}

bool CommentController::IsOwnProfile() const {
    return commentsTargetPlayerId == PlayerData.playerId;
}

void CommentController::OnClickMarkComment(CommentView& view) {
    CommentData* comment = commentsScroller.Find(view.commentId);
    if (!comment) return;
    comment->isMarked = !comment->isMarked;
    if (comment->isMarked) {
        markedComments.push_back(comment->commentId);
    } else {
        std::erase(markedComments, comment->commentId);
    }
    // The mark is kept twice: the one in the feed's data survives when the cell is reused, the one
    // in the view is for the cell as it stands now.
    view.data.isMarked = comment->isMarked;
    view.SetMarked(comment->isMarked);

    // Hidden up front, so that it stays so for no mark or several; a single mark brings it back if
    // that lady can be invited.
    goInviteToPartyBtn->SetActive(false);
    const std::vector<CommentData*> marked = MarkedComments();
    if (marked.empty()) return ShowInput();
    ShowBar();
    const bool single = marked.size() == 1;
    goQuoteBtn->SetActive(single);
    goUnmarkAllBtn->SetActive(!single);
    if (single) goInviteToPartyBtn->SetActive(marked.front()->canInviteLadyToParty);
    const std::string ownLady = std::to_string(PlayerData.lady_id);
    const bool hasOwn =
        std::ranges::any_of(marked, [&](const CommentData* each) { return each->fromLadyId == ownLady; });
    goReportBtn->SetActive(comment->repotedCount == 0 && !hasOwn && single);
    // Deleting is offered on her own profile alone, whoever wrote the marked comments.
    goDeleteBtn->SetActive(IsOwnProfile());
}

void CommentController::ShowBar() {
    goInput->SetActive(false);
    manageMarkedCommentFields->SetActive(true);
}

void CommentController::ShowInput() {
    goInput->SetActive(true);
    manageMarkedCommentFields->SetActive(false);
}

void CommentController::OnClickDeselectAllComments() {
    markedComments.clear();
    commentsScroller.DeselectShownComments();
    ShowInput();
}

void CommentController::OnClickDeleteMarkedComments() {
    std::string ids;
    // A comma follows each id, the last too: 4 and 9 become "4,9,".
    for (const std::string& id : markedComments) ids += id + ",";
    WebCom::instance->Request(
        this, "player/delete/multiple/profile/comments",
        {{"id", commentsTargetPlayerId}, {"comments_ids", ids}, {"player_id", commentsTargetPlayerId}},
        &CommentController::OnDeleted, {.busy = true});
}

void CommentController::OnDeleted(const Json& answer) {
    if (!IsAccepted(answer)) return;
    for (const std::string& id : markedComments) std::erase(commentsScroller.data, CommentData{.commentId = id});
    // Cleared after the loop, which reads the ids from it; a refused deletion returns earlier and
    // leaves the marks, so she can try again.
    markedComments.clear();
    ShowInput();
    goDefaultText->SetActive(commentsScroller.data.empty());
    commentsScroller.ReloadFromCurrentPosition();
}

void CommentController::OnClickReportMarkedComments() {
    const std::vector<CommentData*> marked = MarkedComments();
    if (marked.empty()) return;
    const CommentData& comment = *marked.front();
    // Kept by id until the report is submitted, since the marks and the data may change meanwhile.
    reportedCommentId = comment.commentId;
    GUIManager::instance->OpenAbuseReport({.reportType = AbuseReportRequest::ReportType::ProfileComment,
                                           .playerId = commentsTargetPlayerId,
                                           .itemId = comment.commentId,
                                           .text = comment.processedCommentText,
                                           .ladyName = comment.fromLadyName,
                                           .onReportSubmitted = {this, &CommentController::OnCommentReported}});
}

void CommentController::OnCommentReported() {
    // Counted here without asking the server, so that goReportBtn stays hidden when this comment
    // is marked again.
    if (CommentData* comment = commentsScroller.Find(reportedCommentId)) comment->repotedCount += 1;
    OnClickDeselectAllComments();
}

void CommentController::OnClickQuoteComment() {
    const std::vector<CommentData*> marked = MarkedComments();
    if (marked.empty()) return;
    // The text is built before the marks are cleared, and Quote takes it by value because the
    // routine runs on after this method returns.
    const std::string quote = QuoteOf(*marked.front());
    OnClickDeselectAllComments();
    StartRoutine(Quote(quote));
}

Routine CommentController::Quote(std::string text) {
    commentInputField->SetText(text);
    goInput->SetActive(true);
    commentInputField->Focus();
    co_await EndOfFrame();
    commentInputField->MoveCaretToEnd();
}

void CommentController::OnClickInviteToParty() {
    const std::vector<CommentData*> marked = MarkedComments();
    if (marked.empty()) return;
    WebCom::instance->Request(this, "party/planning/sendinvitations/send",
                              {{"ladiesIds[0]=", marked.front()->fromLadyId}}, [this](const Json& answer) {
                                  if (!answer.IsObject()) return;
                                  OnClickDeselectAllComments();
                                  NotifyMessage(answer);
                              });
}

} // namespace velmora
