/*
 * Keeps the messages of one chat in order, oldest first, and pages backwards through older ones.
 * LoadData puts pages in front and InsertNewMessage adds live messages at the end. While the list
 * is hidden both store the records and set needsReload, and OnShown lays them out later. Rows take
 * their height from the message, so messages are measured before the list shows them. Filling the
 * oldest row asks for another page, and isScrollerLoaded stays false until that page arrives.
 */
#include "chat/views/ChatScrollController.h"

#include <algorithm>

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatMessageCellView.h"

namespace velmora {

void ChatScrollController::Initiate(ListView* view, Component* pane) {
    listView = view;
    owner = pane;
    list.Initiate<ChatMessageCellView>(
        listView, [this](ChatMessageCellView& cell, ChatMessagePtr& message) { Fill(cell, message); });
}

void ChatScrollController::ResetPaging() {
    startIndex = page = addedMessagesCount = 0;
    ClearScroller();
}

void ChatScrollController::NextPage() {
    page += 1;
    // Live messages push the older ones further back, so they are added to the offset. With 3
    // added, 20 per page and page now 1, the next request starts at 3 + 20 * 1 = 23.
    startIndex = addedMessagesCount + messagesPerPage * page;
}

void ChatScrollController::ClearScroller() {
    isScrollerLoaded = false;
    hasMoreMessages = false;
    needsReload = false;
    if (listView) {
        list.ClearAndReloadData();
    } else {
        // Before Initiate there is no view to reload, so just the records are dropped.
        list.data.clear();
    }
}

// Until the pane has been shown once its list has no cells, and what comes is kept for then.
bool ChatScrollController::IsShown() const {
    return listView && listView->node->IsActiveInTree();
}

void ChatScrollController::LoadData(std::vector<ChatMessagePtr> newData, bool initiateScroller) {
    if (initiateScroller) ClearScroller();
    // A full page means there may be more. With 20 per page, 20 messages keep paging on and 13 end
    // it.
    const bool isFull = static_cast<int>(newData.size()) == messagesPerPage;
    // An empty page ends the history and leaves the messages already there untouched, apart from
    // the clearing a first page has done above.
    if (newData.empty()) {
        isScrollerLoaded = true;
        hasMoreMessages = false;
        if (listView) list.SetLoading(false);
        return;
    }
    // The page comes newest first; each goes above the one before it, and the list keeps the oldest first.
    const ChatMessageData* neighbour = messagesData().empty() ? nullptr : messagesData().front().get();
    for (const ChatMessagePtr& message : newData) {
        Measure(*message, neighbour, false);
        neighbour = message.get();
    }
    // A page of C, B, A becomes A, B, C, ready to stand in front of a list that begins with D.
    std::ranges::reverse(newData);
    hasMoreMessages = isFull;
    if (!IsShown()) {
        messagesData().insert(messagesData().begin(), newData.begin(), newData.end());
        needsReload = true;
    } else if (initiateScroller) {
        list.Show(std::move(newData));
        ShowNewest();
    } else {
        list.Prepend(std::move(newData));
    }
    // Set after the list calls, so that if they fill the oldest row, Fill still finds false and
    // asks for nothing.
    isScrollerLoaded = true;
}

void ChatScrollController::InsertNewMessage(ChatMessagePtr data) {
    // Counted even while hidden, because NextPage needs it for its offset.
    addedMessagesCount += 1;
    Measure(*data, messagesData().empty() ? nullptr : messagesData().back().get(), true);
    if (!IsShown()) {
        messagesData().push_back(std::move(data));
        needsReload = true;
        return;
    }
    // Read before the move below, after which data no longer holds the message.
    const bool isOwn = data->user->id == ChatStaticDataStore::OwnId();
    list.Append({std::move(data)});
    // Her own line is always brought into view; another lady's only when she was reading the end.
    if (isOwn) {
        list.JumpTo(static_cast<int>(messagesData().size()) - 1,
                    {.scrollerOffset = 1, .cellOffset = 1, .seconds = latestMessageTweenDuration});
    }
}

// The wide gap goes on the side facing the neighbour: above a live message, which stands below it,
// and below a paged one, which stands above it. By default a change of lady gives 20 on that side
// and 6 on the other, and the same lady gives 6 on both.
void ChatScrollController::Measure(ChatMessageData& message, const ChatMessageData* neighbour, bool isLive) {
    const bool isOtherLady = neighbour && neighbour->user->id != message.user->id;
    message.TopPadding = isLive && isOtherLady ? defaultTotalSpaceBetweenLadies : defaultTopSpace;
    message.BottomPadding = !isLive && isOtherLady ? defaultTotalSpaceBetweenLadies : defaultBottomSpace;
    // A height already set is kept. Without a list view there is no template to measure with, so
    // the height stays zero and OnShown fills it in.
    if (message.Height >= 0.001f || !listView) return;
    auto* measuring = list.cellTemplate->node->Get<ChatMessageCellView>();
    message.Height = measuring->MeasureHeight(message) + message.TopPadding + message.BottomPadding;
}

void ChatScrollController::OnShown() {
    if (!std::exchange(needsReload, false)) return;
    const ChatMessageData* neighbour = nullptr;
    for (const ChatMessagePtr& message : messagesData()) {
        // This pass runs from oldest to newest, so the neighbour stands above, as it does for a
        // live message.
        if (message->Height < 0.001f) Measure(*message, neighbour, true);
        neighbour = message.get();
    }
    // A copy is handed over, since messagesData is the list's own storage.
    list.Show(std::vector<ChatMessagePtr>(messagesData()));
    ShowNewest();
}

// Once the list has its size, the newest message stands at the foot of the view.
void ChatScrollController::ShowNewest() {
    owner->After(0, [this] {
        // Tested when the step runs, as the list may have been cleared since it was scheduled.
        if (!messagesData().empty())
            list.JumpTo(static_cast<int>(messagesData().size()) - 1, {.scrollerOffset = 1, .cellOffset = 1});
    });
}

void ChatScrollController::Fill(ChatMessageCellView& cell, ChatMessagePtr& message) {
    cell.Populate(message);
    // The front record is the oldest, so filling its row means she has scrolled to the top.
    if (!messagesData().empty() && message == messagesData().front() && isScrollerLoaded && hasMoreMessages)
        RequestMore();
}

void ChatScrollController::RequestMore() {
    // Lowered first, so filling the same row again cannot send a second request before LoadData
    // answers.
    isScrollerLoaded = false;
    ChatController* chat = ChatController::instance ? ChatController::instance.Get() : nullptr;
    if (!chat) return;
    if (listView) list.SetLoading(true);
    if (ChatStaticData.currentState == ChatStaticDataStore::ChatState::Room) {
        chat->FetchMoreRoomMessages();
    } else {
        chat->FetchPersonalChatMoreMessages();
    }
}

} // namespace velmora
