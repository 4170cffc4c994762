/*
 * Runs the personal side of the chat window: a tab of conversations, a tab of ignored ladies, and
 * a nickname search that starts a new conversation. Rows are built from the lists in
 * ChatStaticData, and clicks leave through ChatController or through the ChatView that Window
 * finds. Open selects the first tab and hides the message pane, and OpenChat swaps the two round.
 * The empty-list text belongs to the whole window, so the two tab reloads change it only while
 * their own list is on screen.
 */
#include "chat/views/ChatPersonalConversationsView.h"

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatMainChatView.h"
#include "chat/views/ChatOptionsMenu.h"
#include "chat/views/ChatPersonalConvView.h"
#include "chat/views/ChatUserView.h"
#include "chat/views/ChatView.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(ChatPersonalConversationsView);

namespace {

// Looked up at each use instead of being stored, and null while there is no controller, so callers
// test the result first.
ChatView* Window() {
    return ChatController::instance ? ChatController::instance->GetChatView() : nullptr;
}

} // namespace

void ChatPersonalConversationsView::OnCreate() {
    scroller.Initiate(conversationsListView, this);
    for (size_t index = 0; index < tabs.size(); ++index) {
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        tabs[index]->onClick.Connect(this, [this, index] { OnClickTabElement(static_cast<int>(index)); });
    }
    inputSearchMuted->onValueChanged.Connect(this, &ChatPersonalConversationsView::OnSearchMutedConversation);
    btnNewConversation->onClick.Connect(this, [] { ChatController::instance->OnClickOpenSearchNewConversation(); });
    btnSearchUser->onClick.Connect(this, &ChatPersonalConversationsView::OnSearchUsers);
    // The submitted text is dropped because OnSearchUsers reads the field itself, which lets the
    // enter key and the button take the same path.
    inputSearchUser->onSubmit.Connect(this, [this](const std::string&) { OnSearchUsers(); });
    // The templates stay hidden and serve only to be copied, which is why the reload methods
    // switch each new row on.
    ignoredRowTemplate->node->SetActive(false);
    foundRowTemplate->node->SetActive(false);
}

void ChatPersonalConversationsView::Open() {
    node->SetActive(true);
    if (ChatView* view = Window()) view->mainChatView->node->SetActive(false);
    conversationsList->SetActive(false);
    mutedLadiesPanel->SetActive(false);
    // With -1 the call below passes the same-tab check even if the first tab was the last one
    // used, and the underline is placed without a slide.
    currentTabIndexSelected = -1;
    OnClickTabElement(0);
}

void ChatPersonalConversationsView::OnClickTabElement(int tabIndex) {
    if (tabIndex == currentTabIndexSelected) return;
    ChatView* view = Window();
    // Switching is refused while the main loading sign is up. The first selection after Open comes
    // with -1 and is let through, as the panel would otherwise open with both lists hidden.
    if (currentTabIndexSelected >= 0 && view && view->goMainLoading->IsActive()) return;
    // The underline stands under the first tab as the panel opens, and slides to any other.
    tabUnderline->MoveTabSelection(tabs.at(size_t(tabIndex))->node,
                                   currentTabIndexSelected < 0 ? 0 : ChatView::TabUnderlineSeconds);
    currentTabIndexSelected = tabIndex;
    conversationsList->SetActive(tabIndex == 0);
    mutedLadiesPanel->SetActive(tabIndex == 1);
    // The tab has already changed at this point; just the empty-list text needs the window.
    if (!view) return;
    if (tabIndex == 1) {
        view->SetEmptyListText(ChatStaticData.personalMutedUsers.empty(), "chat_personal_muted_empty");
    } else {
        view->SetEmptyListText(ChatStaticData.personalConversations.empty(), "chat_personal_empty");
    }
}

// Gives the place of the panel to the message pane. The search popup is hidden too, since a
// conversation can be started from its results.
void ChatPersonalConversationsView::OpenChat() {
    node->SetActive(false);
    if (ChatView* view = Window()) view->mainChatView->node->SetActive(true);
    searchNewConversation->Hide();
}

void ChatPersonalConversationsView::Close() {
    if (ChatView* view = Window()) view->mainChatView->node->SetActive(false);
    node->SetActive(false);
}

void ChatPersonalConversationsView::ReloadPersonalConversations() {
    ChatView* view = Window();
    // The text is left alone when another tab or list is showing, but the scroller below is
    // reloaded in either case.
    if (view && conversationsList->IsActiveInTree() && view->CurrentTabIndex == ChatView::PersonalTabIndex) {
        view->SetEmptyListText(ChatStaticData.personalConversations.empty(), "chat_personal_empty");
    }
    scroller.LoadConversations();
}

// Rebuilds the ignored rows from scratch: the old nodes are destroyed, the list that refers to
// them is emptied, and one row is copied from the template for each muted lady.
void ChatPersonalConversationsView::ReloadPersonalMutedUsers() {
    for (const Ref<ChatUserView>& row : mutedConvosList) {
        if (row) row->node->Destroy();
    }
    mutedConvosList.clear();
    ChatView* view = Window();
    if (view && mutedLadiesPanel->IsActiveInTree() && view->CurrentTabIndex == ChatView::PersonalTabIndex) {
        view->SetEmptyListText(ChatStaticData.personalMutedUsers.empty(), "chat_personal_muted_empty");
    }
    for (const ChatUserPtr& lady : ChatStaticData.personalMutedUsers) {
        ChatUserView* row = Utilities::AddChild(ignoredChatsContainer, ignoredRowTemplate);
        row->PopulateMuted(lady);
        row->node->name = lady->name;
        row->node->SetActive(true);
        // The handler keeps a copy of the id, so it does not depend on the lady's record, and
        // finds the window at the moment of the click.
        row->onClick.Connect(this, [id = lady->id] {
            if (ChatView* window = Window()) window->OnClickUnignoreUser(id);
        });
        mutedConvosList.emplace_back(row);
    }
    // The new rows were all switched on above, so the filter already typed has to be applied
    // again.
    OnSearchMutedConversation(inputSearchMuted->Text());
}

// Hides rows instead of removing them, so a shorter filter brings them back. The match is a
// case-sensitive part of the name: "an" keeps "Joanna" but hides "Ana", and an empty filter shows
// all rows.
void ChatPersonalConversationsView::OnSearchMutedConversation(const std::string& filter) {
    for (const Ref<ChatUserView>& row : mutedConvosList) {
        if (row) row->node->SetActive(filter.empty() || row->Name().find(filter) != std::string::npos);
    }
}

void ChatPersonalConversationsView::OpenSearchNewConversation() {
    ChatView* view = Window();
    if (view && view->goMainLoading->IsActive()) return;
    searchNewConversation->Show();
}

void ChatPersonalConversationsView::CloseSearchNewConversation() {
    searchNewConversation->Hide();
}

void ChatPersonalConversationsView::OnSearchUsers() {
    const std::string nickname = inputSearchUser->Text();
    // The loading sign goes up only for a nickname that passes the check, while the controller is
    // called with either kind. ReloadFoundUsersForNewConversation takes the sign down.
    if (ChatController::IsSearchableNickname(nickname)) goLoadingSearchNewConversation->SetActive(true);
    ChatController::instance->OnClickSearchUserForNewPersonalConversation(nickname);
}

void ChatPersonalConversationsView::ReloadFoundUsersForNewConversation() {
    goLoadingSearchNewConversation->SetActive(false);
    for (Node* child : searchedUsersContainer->Children()) {
        // The template may stand among the results and must survive, since the loop below copies
        // it.
        if (child != foundRowTemplate->node) child->Destroy();
    }
    for (const ChatUserPtr& lady : ChatStaticData.foundUsersForNewConversation) {
        ChatUserView* row = Utilities::AddChild(searchedUsersContainer, foundRowTemplate);
        row->BindData(lady);
        row->node->name = lady->name;
        row->node->SetActive(true);
        // The handler holds its own pointer to the lady, so the click still works after the list
        // of found users has been replaced.
        row->onClick.Connect(this, [lady] {
            if (ChatView* window = Window()) window->OnClickStartPersonalConversationWithFoundUser(*lady);
        });
    }
}

void ChatPersonalConversationsView::OpenPersonalConvoOptionsMenu(ChatPersonalConvView& conversationView) {
    if (ChatView* view = Window()) view->chatOptionsMenu->OpenPersonalConvoOptions(conversationView);
}

// Opens a conversation by id even when the scroller does not know it. In that case a minimal
// record is made from the id and the direct chat name and id, which
// ChatView::OnClickStartPersonalConversationWithLady stores before it sends its request.
void ChatPersonalConversationsView::ClickPersonalConversationViewById(const std::string& id) {
    ChatConversationPtr conversation = scroller.GetConversationData(id);
    if (!conversation) {
        conversation = std::make_shared<ChatPersonalConversationData>();
        conversation->id = id;
        conversation->userData = std::make_shared<ChatUserData>(
            ChatUserData{.id = ChatStaticData.directChatLadyId, .name = ChatStaticData.directChatLadyName});
    }
    ChatController::instance->OnClickOpenPersonalConversation(conversation);
}

SpritePtr ChatPersonalConversationsView::CachedAvatar(const std::string& url) const {
    // A lookup with find leaves the map unchanged, so an unknown address gives null and adds no
    // entry.
    const auto found = cachedAvatars.find(url);
    return found == cachedAvatars.end() ? nullptr : found->second;
}

} // namespace velmora
