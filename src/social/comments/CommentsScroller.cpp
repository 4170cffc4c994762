/*
 * Keeps the feed's rows in step with their records and finds, unmarks or scrolls to them.
 */
#include "social/comments/CommentsScroller.h"

namespace velmora {

void CommentsScroller::UpdateScrollerHeight(bool isDescriptionEnabled) {
    Node& list = *listView->node;
    const float top = isDescriptionEnabled ? TopOffsetWithDescription : TopOffsetWithoutDescription;
    list.SetOffsetMax({list.OffsetMax().x, top});
}

void CommentsScroller::DeselectShownComments() {
    // The marks are cleared in the records first, because the reload draws rows from them.
    for (CommentData& comment : data) comment.isMarked = false;
    ReloadFromCurrentPosition();
}

CommentData* CommentsScroller::Find(const std::string& commentId) {
    // The pointer leads into the list itself, so it holds only until the list changes.
    const auto found = std::ranges::find(data, commentId, &CommentData::commentId);
    return found == data.end() ? nullptr : &*found;
}

void CommentsScroller::JumpToLatestComment() {
    if (!data.empty()) JumpTo(0, {.easing = Easing::OutQuad, .seconds = 0.3f});
}

} // namespace velmora
