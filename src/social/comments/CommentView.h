#pragma once

#include "core/views/DownloadedImageHandler.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "social/comments/CommentData.h"

namespace velmora {

class CommentController;

/// One comment of the feed. A tap marks it; her face or her name opens her profile.
class CommentView : public CellView {
public:
    CommentView& Populate(const CommentData& commentData, CommentController& controller);
    /// Only the texts, as the template cell measures a row.
    void DummyPopulate(const std::string& comment, const std::string& quote);
    /// The height of a row that shows these texts.
    float MeasureHeight(const CommentData& comment);
    void SetQuote(const std::string& content);
    void SetMarked(bool isMarked);
    void OpenLadyProfile();

    std::string commentId;
    CommentData data;

private:
    void OnCreate() override;
    void ShowDate();
    void ShowAvatar();

    PIECE(Label, txtComment);
    PIECE(Node, goQuoteContainer);
    PIECE(Label, txtQuote);
    PIECE(Label, txtLadyName);
    PIECE(Label, txtDate);
    PIECE(Label, txtLevel);
    PIECE(DownloadedImageHandler, avatarImage);
    PIECE(Node, checkMarkImage);
    PIECE(Node, stroke);
    PIECE(Button, btnMark);
    PIECE(Button, btnAuthor);
    /// What a row needs besides its texts.
    PROPERTY(float, framing, 120);
    PROPERTY(float, quoteFraming, 32);
    Ref<CommentController> commentController;
};

} // namespace velmora
