#pragma once

#include "chat/model/ChatPersonalConversationData.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

class ChatPersonalConversationsView;
class ChatPersonalConvView;

/// Her conversations, newest first, asked for 25 at a time as the last one comes into view.
class ChatPersonalConversationsScroller {
public:
    static constexpr int ConversationsAmountPerPage = 25;

    void Initiate(ListView* list, ChatPersonalConversationsView* panel);
    void ResetScroller();
    void LoadConversations();
    ChatConversationPtr TopConversationData() const;
    int GetConversationIndexById(const std::string& id) const;
    ChatConversationPtr GetConversationData(const std::string& id) const;
    void SetConversationAsLatest(const ChatConversationPtr& conversationData, bool shouldIncrementNotifications);
    void AddConversation(const ChatConversationPtr& conversationData);
    /// Mirrors `AddConversation`, so that the paging window stays on the server's rows.
    void RemoveConversation(const ChatConversationPtr& conversationData);
    void IncrementNotificationOfLatestConversation();
    void ScrollToTop();

    int startIndex = 0;
    int endIndex = ConversationsAmountPerPage;
    bool isScrollerLoaded = false;
    bool hasMorePersonals = true;
    bool isInitialLoaded = false;

private:
    void Fill(ChatPersonalConvView& row, ChatConversationPtr& conversation, int index);
    void Reload(ListEnd kept);
    bool IsActive() const;

    RecycledListController<ChatConversationPtr> list;
    ListView* listView = nullptr;
    ChatPersonalConversationsView* personalConversationsView = nullptr;
};

} // namespace velmora
