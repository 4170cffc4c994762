#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/net/TapGuard.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "social/comments/CommentsScroller.h"

namespace velmora {

class CommentView;
class ProfilePopupController;

/// The comment feed of a profile: pages of ten, newest first; posting, quoting, and acting on marked comments.
class CommentController : public Component {
public:
    static constexpr int CommentsPerPage = 10;

    /// Starts the feed of `commentsTargetPlayerId`, unless it has started already.
    void Initiate(ProfilePopupController& popup);
    /// Forgets the feed, so that the next `Initiate` starts from the first page.
    void Reset();
    void OnScrollChange();
    void OnClickMarkComment(CommentView& view);
    void OnClickDeselectAllComments();
    void OnClickDeleteMarkedComments();
    void OnClickReportMarkedComments();
    void OnClickQuoteComment();
    void OnClickInviteToParty();
    void OnClickAddNewComment();
    void PreloadCommentInputForTutorial();
    void ClearCachedAvatars() { cachedAvatars.clear(); }
    void UpdateNotifications();

    SpritePtr CachedAvatar(const std::string& ladyId) const;
    void CacheAvatar(const std::string& ladyId, const SpritePtr& picture) {
        cachedAvatars.try_emplace(ladyId, picture);
    }
    /// The comments in the marking order.
    std::vector<CommentData*> MarkedComments();

    PIECE(InputField, commentInputField);
    PIECE(Node, rectSendBtn);
    PIECE(ListView, commentsList);
    CommentsScroller commentsScroller;

    std::string commentsTargetPlayerId;
    bool initialized = false;
    bool isNewCommentDataBeingLoaded = false;
    bool areAllPagesLoadedFromServer = false;
    bool isOnScrollUpdate = false;

private:
    void OnCreate() override;
    void OnDisable() override;

    void GetCommentPages(int pageNum, const std::string& playerId);
    void OnPagesCounted(const Json& answer, int pageNum, const std::string& playerId);
    void OnPageDone(const Json& answer, const std::string& playerId);
    Routine FillPage(Json comments, size_t skip, int64_t serverTime);
    void FinishLoading();
    void PostNewCommentDone(const Json& answer, const std::string& text, const std::string& target);
    void OnDeleted(const Json& answer);
    void OnCommentReported();
    Routine Quote(std::string text);
    void ShowBar();
    void ShowInput();
    bool IsOwnProfile() const;
    float MeasureHeight(const CommentData& comment);

    PIECE(Node, goDefaultText);
    PIECE(Node, manageMarkedCommentFields);
    PIECE(Node, goDeleteBtn);
    PIECE(Node, goReportBtn);
    PIECE(Node, goQuoteBtn);
    PIECE(Node, goUnmarkAllBtn);
    PIECE(Node, goInviteToPartyBtn);
    PIECE(Node, goInput);
    PIECE(Node, loadingAnimation);
    PIECE(Node, transCommentsFader);
    PIECE(Button, btnSend);
    PIECE(Button, btnDelete);
    PIECE(Button, btnReport);
    PIECE(Button, btnQuote);
    PIECE(Button, btnUnmarkAll);
    PIECE(Button, btnInviteToParty);

    std::vector<std::string> markedComments;
    std::string reportedCommentId;
    std::map<std::string, SpritePtr> cachedAvatars;
    Ref<ProfilePopupController> mainController;
    TapGuard isButtonClicked;
    RoutineHandle fill;
    /// Counts the feed's fresh starts: what was asked for before the last one comes too late, even for the same lady,
    /// and would fill her feed twice.
    int feedGeneration = 0;
};

} // namespace velmora
