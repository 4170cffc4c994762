/*
 * Keeps the list of personal conversations on screen in step with the shared records in
 * ChatStaticData and asks for more as the end is reached. Changes are made to the shared list
 * first, and `Reload` then passes them to the view. Filling the row at endIndex - 1 starts a
 * fetch, and `LoadConversations` takes in the records and allows the next one. `Initiate` has to
 * come first, as it ties the rows to `Fill`.
 */
#include "chat/views/ChatPersonalConversationsScroller.h"

#include <algorithm>

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatPersonalConvView.h"
#include "chat/views/ChatView.h"

namespace velmora {

void ChatPersonalConversationsScroller::Initiate(ListView* view, ChatPersonalConversationsView* panel) {
    listView = view;
    personalConversationsView = panel;
    list.Initiate<ChatPersonalConvView>(listView, [this](ChatPersonalConvView& row, ChatConversationPtr& conversation) {
        // The row callback gets no index, so it is found by comparing pointers in the list's own
        // data.
        const auto index = std::ranges::find(list.data, conversation) - list.data.begin();
        Fill(row, conversation, static_cast<int>(index));
    });
}

void ChatPersonalConversationsScroller::ResetScroller() {
    isInitialLoaded = false;
    hasMorePersonals = true;
    startIndex = 0;
    endIndex = ConversationsAmountPerPage;
    // The reset may come before `Initiate`, when there is no view to reload.
    if (listView) {
        list.ClearAndReloadData();
    } else {
        list.data.clear();
    }
}

bool ChatPersonalConversationsScroller::IsActive() const {
    return listView && listView->node->IsActiveInTree();
}

// The list shows the shared records themselves, so what the controller and this list change is one list.
void ChatPersonalConversationsScroller::Reload(ListEnd kept) {
    list.data = ChatStaticData.personalConversations;
    if (IsActive()) list.ReloadData(kept);
}

void ChatPersonalConversationsScroller::LoadConversations() {
    // Rows are filled during the reload below, and this keeps the last of them from asking for
    // another page before the load is done.
    isScrollerLoaded = false;
    ChatView* view = ChatController::instance->GetChatView();
    if (view) view->goMainLoading->SetActive(true);
    // The end is where the records really end, not where the page was expected to: 40 records make
    // row 39 the one that asks for more.
    endIndex = static_cast<int>(ChatStaticData.personalConversations.size());
    if (IsActive()) {
        Reload(isInitialLoaded ? ListEnd::Start : ListEnd::Start);
        isInitialLoaded = true;
    } else {
        list.data = ChatStaticData.personalConversations;
    }
    if (view) view->goMainLoading->SetActive(false);
    isScrollerLoaded = true;
}

void ChatPersonalConversationsScroller::Fill(ChatPersonalConvView& row, ChatConversationPtr& conversation, int index) {
    row.Populate(conversation, personalConversationsView);
    // With 25 records loaded, row 24 sets off the request: startIndex goes from 0 to 25 and
    // endIndex to 50. Clearing isScrollerLoaded first means that the same row, filled again, does
    // not ask twice; `LoadConversations` sets it again.
    if (!isScrollerLoaded || index != endIndex - 1 || !hasMorePersonals) return;
    isScrollerLoaded = false;
    startIndex += ConversationsAmountPerPage;
    endIndex = startIndex + ConversationsAmountPerPage;
    ChatController::instance->FetchPersonalConversationsList();
}

ChatConversationPtr ChatPersonalConversationsScroller::TopConversationData() const {
    return ChatStaticData.personalConversations.empty() ? nullptr : ChatStaticData.personalConversations.front();
}

int ChatPersonalConversationsScroller::GetConversationIndexById(const std::string& id) const {
    const auto& all = ChatStaticData.personalConversations;
    const auto found = std::ranges::find_if(all, [&](const ChatConversationPtr& c) { return c->id == id; });
    // -1 stands for an id that is not in the list, and callers must test for it before indexing.
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

ChatConversationPtr ChatPersonalConversationsScroller::GetConversationData(const std::string& id) const {
    const int index = GetConversationIndexById(id);
    return index < 0 ? nullptr : ChatStaticData.personalConversations[index];
}

void ChatPersonalConversationsScroller::SetConversationAsLatest(const ChatConversationPtr& conversationData,
                                                                bool shouldIncrementNotifications) {
    auto& all = ChatStaticData.personalConversations;
    const int index = GetConversationIndexById(conversationData->id);
    // The conversation is already on top, so its order stays and only the count may change.
    if (index == 0) {
        if (shouldIncrementNotifications) IncrementNotificationOfLatestConversation();
        return;
    }
    // An unknown conversation is counted on the record passed in, which then becomes the listed
    // one.
    if (index < 0) {
        if (shouldIncrementNotifications) conversationData->notificationsAmount += 1;
        return AddConversation(conversationData);
    }
    // The pointer is copied before the erase, which would otherwise drop the list's hold on the
    // record. [A, B, C] with C at index 2 becomes [C, A, B]; the number of rows is the same, so
    // the paging window does not move.
    ChatConversationPtr listed = all[index];
    all.erase(all.begin() + index);
    if (shouldIncrementNotifications) listed->notificationsAmount += 1;
    all.insert(all.begin(), listed);
    Reload(ListEnd::Start);
}

void ChatPersonalConversationsScroller::AddConversation(const ChatConversationPtr& conversationData) {
    // One more row on top pushes the others down by one, so a window of 25 to 50 becomes 26 to 51.
    startIndex += 1;
    endIndex += 1;
    auto& all = ChatStaticData.personalConversations;
    all.insert(all.begin(), conversationData);
    Reload(ListEnd::Start);
}

void ChatPersonalConversationsScroller::RemoveConversation(const ChatConversationPtr& conversationData) {
    auto& all = ChatStaticData.personalConversations;
    // The search is by pointer, not by id, so it must be given the listed record itself. One that
    // is not found leaves the paging window alone.
    const auto found = std::ranges::find(all, conversationData);
    if (found == all.end()) return;
    all.erase(found);
    startIndex -= 1;
    endIndex -= 1;
    Reload(ListEnd::Start);
}

void ChatPersonalConversationsScroller::IncrementNotificationOfLatestConversation() {
    // An empty list has no top record, and then nothing is counted.
    if (ChatConversationPtr top = TopConversationData()) top->notificationsAmount += 1;
    Reload(ListEnd::Start);
}

void ChatPersonalConversationsScroller::ScrollToTop() {
    if (IsActive()) list.ReloadData(ListEnd::Start);
}

} // namespace velmora
