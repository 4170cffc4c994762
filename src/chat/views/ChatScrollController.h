#pragma once

#include <vector>

#include "chat/model/ChatMessageData.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

class ChatMessageCellView;

/// Rows as tall as each message was measured.
class ChatMessagesList : public RecycledListController<ChatMessagePtr> {
public:
    float GetCellViewSize(RecyclingScroller&, int index) override { return data.at(index)->Height; }
};

/// The messages of the open room or conversation, oldest first, in a list that grows upward, and the counters by which
/// older pages are asked for.
class ChatScrollController {
public:
    /// The pane owns the list's timed steps.
    void Initiate(ListView* list, Component* pane);

    /// A first page: the counters start again and the list is emptied.
    void ResetPaging();
    /// The counters of the next older page.
    void NextPage();
    /// Empties the list whatever it shows, and forgets the messages of the room or conversation that was open.
    void ClearScroller();
    /// A page, newest first. A page that comes while the list is hidden is kept and laid out when it shows again.
    void LoadData(std::vector<ChatMessagePtr> newData, bool initiateScroller);
    void InsertNewMessage(ChatMessagePtr data);
    /// Lays out what came while the list was hidden.
    void OnShown();

    int startIndex = 0;
    int page = 0;
    int addedMessagesCount = 0;
    int messagesPerPage = 20;
    float defaultTopSpace = 6;
    float defaultBottomSpace = 6;
    float defaultTotalSpaceBetweenLadies = 20;
    float latestMessageTweenDuration = 0.3f;
    bool isScrollerLoaded = false;
    bool hasMoreMessages = false;
    /// The list's own records, oldest first.
    std::vector<ChatMessagePtr>& messagesData() { return list.data; }

private:
    void Fill(ChatMessageCellView& cell, ChatMessagePtr& message);
    void RequestMore();

    /// Sets a message's gaps from its neighbour, and measures it once.
    void Measure(ChatMessageData& message, const ChatMessageData* neighbour, bool isLive);

    ChatMessagesList list;
    void ShowNewest();
    bool IsShown() const;

    ListView* listView = nullptr;
    Component* owner = nullptr;
    bool needsReload = false;
};

} // namespace velmora
