#pragma once

#include "social/comments/CommentData.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// The comments of the feed, newest first, each row as tall as its record was measured.
class CommentsScroller : public RecycledListController<CommentData> {
public:
    static constexpr float TopOffsetWithDescription = -152;
    static constexpr float TopOffsetWithoutDescription = -16;

    float GetCellViewSize(RecyclingScroller&, int index) override { return data.at(index).dataCellHeight; }

    /// Makes room above the list for her description, or gives that room to the comments.
    void UpdateScrollerHeight(bool isDescriptionEnabled);
    void DeselectShownComments();
    CommentData* Find(const std::string& commentId);
    void JumpToLatestComment();
};

} // namespace velmora
