/*
 * Runs the chat window: it switches between the personal, club and all-rooms tabs, moves between
 * lists, messages and members, and turns clicks into calls on ChatController. What is on screen
 * follows from CurrentTabIndex and the isPreviewing flags, and UpdateHeader has to be called after
 * they change. Starting a conversation is asynchronous: callbacks are stored on the controller
 * first, then the request is sent, and the answer picks the callback. Questions that need her
 * consent go through popups whose handlers carry the action.
 */
#include "chat/views/ChatView.h"

#include <algorithm>

#include "chat/model/ChatDataParser.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatAllRoomsView.h"
#include "chat/views/ChatHomeView.h"
#include "chat/views/ChatJoinedRoomView.h"
#include "chat/views/ChatMainChatView.h"
#include "chat/views/ChatOptionsMenu.h"
#include "chat/views/ChatPersonalConversationsView.h"
#include "chat/views/ChatRoomView.h"
#include "chat/views/RoomActionsPopupController.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/text/RichText.h"
#include "engine/ui/scroll/ScrollView.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "ui_kit/controls/ServerLink.h"

namespace velmora {

REGISTER_COMPONENT(ChatView);

namespace {

// Needs a living controller. OnDestroy tests the instance itself, as it may run when the
// controller is already gone.
ChatController& Chat() {
    return *ChatController::instance;
}

} // namespace

void ChatView::OnCreate() {
    PanelController::OnCreate();
    for (size_t index = 0; index < tabButtons.size(); ++index) {
        // A button's position is compared with the three tab constants, so the order of tabButtons
        // has to match them.
        tabButtons[index]->onClick.Connect(this, [this, index] {
            if (index == PersonalTabIndex) OnPersonalsClick();
            if (index == ClubRoomTabIndex) OnClubRoomTabClick();
            if (index == AllRoomsTabIndex) OnAllRoomsTabClick();
        });
    }
    btnBackFromMembers->onClick.Connect(this, &ChatView::OnBackFromRoomEditClick);
    btnGoToClubs->onClick.Connect(this, &ChatView::OnGoToGuildsClick);
    btnFacebook->onClick.Connect(this, &ChatView::OnClickFacebook);
    btnInstagram->onClick.Connect(this, &ChatView::OnClickInstagram);
    btnYouTube->onClick.Connect(this, &ChatView::OnClickYouTube);
    btnPinterest->onClick.Connect(this, &ChatView::OnClickPinterest);
    btnTwitter->onClick.Connect(this, &ChatView::OnClickTwitter);
    btnBlog->onClick.Connect(this, &ChatView::OnClickBlog);
    HidePanels();
    mainChatView->node->SetActive(false);
    goMainLoading->SetActive(true);
    SelectTab(PersonalTabIndex);
    // SelectTab starts a timed slide; this second call with zero seconds puts the underline in
    // place at once.
    MoveTabSelection(PersonalTabIndex, 0);
    // The strip shows the personal tab, but no content has been opened. With -1 the first
    // OnPersonalsClick is not taken for a click on the tab already open.
    CurrentTabIndex = -1;
}

void ChatView::OnStarted() {
    // The first visit is recorded once, and only after the chat has been unlocked; it also clears
    // the new-chat mark in the footer.
    if (TutorialData.IsUnlocked("Chat") && !PlayerData.isChatFirstVisited) {
        PlayerData.isChatFirstVisited = Utilities::SetVisitedLocation("isChatFirstVisited", true);
        GUIManager::instance->UpdateExtendedMenuNotifications();
        GUIManager::instance->Footer->FooterNewChat->SetActive(false);
    }
    Chat().GetPartyInvitationsInfo();
}

void ChatView::OnDestroy() {
    // Covers a window destroyed by some other way than CloseChat, which has already lowered the
    // flag itself.
    if (ChatController::instance && !isClosing) ChatController::instance->isChatOpened = false;
}

void ChatView::Close() {
    CloseChat();
}

void ChatView::OnConnectOpenPersonalConvos() {
    OnPersonalsClick();
    // Emptied after use, so a later connection does not open the conversations again.
    Chat().OnOpenChatAction = {};
}

// Reads the lady from the direct chat fields, so they must be filled before the connection is
// made.
void ChatView::OnConnectOpenDirectChat() {
    const ChatUserData user{.id = ChatStaticData.directChatLadyId, .name = ChatStaticData.directChatLadyName};
    OnClickStartPersonalConversationWithLady(user, true);
    Chat().OnOpenChatAction = {};
}

void ChatView::OnClickCloseChat() {
    if (Chat().OnCloseChatAction) Chat().OnCloseChatAction();
}

void ChatView::CloseChat() {
    // The exchange lets the first call through and turns a repeated one into nothing, so the node
    // is destroyed and the events are cleared once.
    if (std::exchange(isClosing, true)) return;
    Chat().isChatOpened = false;
    node->Destroy();
    Chat().ClearAllEvents();
}

// --- Tabs

void ChatView::HidePanels() {
    allRooms->node->SetActive(false);
    home->node->SetActive(false);
    roomView->node->SetActive(false);
    personalConversationsView->node->SetActive(false);
    goNotInClubView->SetActive(false);
}

void ChatView::ClearTabContent() {
    HidePanels();
    mainChatView->node->SetActive(false);
    SetEmptyListText(false);
}

// Changes the number and the underline only. The tab methods clear the old content before it and
// open the new content after it.
void ChatView::SelectTab(int8_t tabIndex) {
    CurrentTabIndex = tabIndex;
    MoveTabSelection(tabIndex, TabSelectionSeconds);
}

void ChatView::MoveTabSelection(int8_t tabIndex, float seconds) {
    // The value -1 and a number past the last button leave the underline where it is.
    if (tabIndex >= 0 && size_t(tabIndex) < tabButtons.size()) {
        tabSelection->MoveTabSelection(tabButtons[size_t(tabIndex)]->node, seconds);
    }
}

// Computes the members header from the current tab and flag. Nothing watches those values, so this
// has to run after they are set.
void ChatView::UpdateHeader() {
    const bool isRoomTab = CurrentTabIndex == ClubRoomTabIndex || CurrentTabIndex == AllRoomsTabIndex;
    goMembersHeader->SetActive(isRoomTab && isPreviewingRoomMembers);
}

// Unlike the two room tabs, this one does not wait for the main loading sign. OnCreate raises that
// sign, and OnConnectOpenPersonalConvos must be able to get through here.
void ChatView::OnPersonalsClick() {
    if (CurrentTabIndex == PersonalTabIndex) return;
    ClearTabContent();
    // Comes before the panel is opened, because ReloadPersonalConversations compares
    // CurrentTabIndex with this tab before it sets the empty-list text.
    SelectTab(PersonalTabIndex);
    OnClickOpenPersonalConversationsPanel();
    UpdateHeader();
}

// Opens the guild's room straight away, with no list in between, or shows the notice for a player
// without a guild.
void ChatView::OnClubRoomTabClick() {
    if (CurrentTabIndex == ClubRoomTabIndex || goMainLoading->IsActive()) return;
    ClearTabContent();
    SelectTab(ClubRoomTabIndex);
    if (PlayerData.isInGuild) {
        const auto club = std::ranges::find_if(ChatStaticData.joinedRooms, [](const ChatRoomPtr& room) {
            return room->type == ChatRoomData::RoomType::Guild;
        });
        // The guild room is found by its type among the joined rooms; if it is not among them, no
        // room is opened here.
        if (club != ChatStaticData.joinedRooms.end()) Chat().OpenRoom(*club);
    } else {
        goNotInClubView->SetActive(true);
    }
    mainChatView->HideBackButtons();
    isPreviewingRoomMessages = true;
    isPreviewingRoomMembers = false;
    UpdateHeader();
}

void ChatView::OnAllRoomsTabClick() {
    if (CurrentTabIndex == AllRoomsTabIndex || goMainLoading->IsActive()) return;
    ClearTabContent();
    SelectTab(AllRoomsTabIndex);
    OnClickHome();
    mainChatView->HideBackButtons();
    isPreviewingRoomMessages = isPreviewingRoomMembers = false;
    UpdateHeader();
}

void ChatView::OnGoToGuildsClick() {
    // The return ends the method once the scene change has been asked for, so the lock message is
    // shown only to a player who has not reached the level.
    if (TutorialData.IsUnlocked("LadyClubs")) return GUIManager::instance->TransitionToNextScene("Guilds", true);
    GUIManager::instance->ShowErrorPopup(
        Translate("tutorial_city_lady_clubs_lock", TutorialData.UnlockAtLevel("LadyClubs")));
}

void ChatView::OnClickFacebook() {
    ServerLink::Open("facebook");
}

void ChatView::OnClickInstagram() {
    ServerLink::Open("instagram");
}

void ChatView::OnClickYouTube() {
    ServerLink::Open("youtube");
}

void ChatView::OnClickPinterest() {
    ServerLink::Open("pinterest");
}

void ChatView::OnClickTwitter() {
    ServerLink::Open("twitter");
}

void ChatView::OnClickBlog() {
    ServerLink::Open("blog");
}

// An inactive call just hides the label. An active one without a tag shows the label with the text
// it had before.
void ChatView::SetEmptyListText(bool isActive, const std::string& translationTag) {
    txtEmpty->SetActive(isActive);
    if (isActive && !translationTag.empty()) txtEmpty->SetText(Translate(translationTag));
}

void ChatView::SetTabNotificationDotActive(bool isActive, int index) {
    // An index without a dot is ignored.
    if (index >= 0 && size_t(index) < tabsNotificationDots.size()) tabsNotificationDots[index]->SetActive(isActive);
}

// --- Rooms

void ChatView::OnClickHome() {
    HidePanels();
    Chat().OnClickHome();
}

void ChatView::OnClickOpenRoom(ChatJoinedRoomView& view) {
    const ChatRoomPtr& room = view.Room();
    // A row for a joined room opens it directly; other rows go through the join popup.
    if (room->cellViewType == ChatRoomData::RoomCellViewType::Joined) return OnClickOpenRoom(room);
    OnClickJoinRoom(room);
}

void ChatView::OnClickOpenRoom(const ChatRoomPtr& roomData) {
    Chat().OpenRoom(roomData);
    isPreviewingRoomMessages = true;
    isPreviewingRoomMembers = false;
}

void ChatView::OnClickJoinRoom(const ChatRoomPtr& roomData) {
    roomActionsPopupController->OpenEnterRoom(roomData, {this, [this, roomData] {
                                                             // Looked up again at the moment of confirming. If
                                                             // the room is among her joined ones by then it is
                                                             // opened, and no second join request is sent.
                                                             if (ChatRoomPtr joined = home->GetJoinedRoom(roomData->id))
                                                                 return OnClickOpenRoom(joined);
                                                             Chat().OnClickJoinRoom(roomData->id);
                                                         }});
}

void ChatView::OnClickCreateRoom() {
    roomActionsPopupController->OpenCreateRoom({this, [] { Chat().OnClickCreateNewRoom(); }});
}

// Switches from a room's messages to its members and leaves the room selected.
void ChatView::OnRoomHeaderTitleClicked() {
    isPreviewingRoomMessages = false;
    isPreviewingRoomMembers = true;
    UpdateHeader();
    mainChatView->node->SetActive(false);
    roomView->OpenRoomView();
    // The text may say that there are no messages, which would be wrong over the members list.
    // OnBackFromRoomEditClick works it out again on the way back.
    SetEmptyListText(false);
}

void ChatView::OnBackFromRoomEditClick() {
    isPreviewingRoomMessages = true;
    isPreviewingRoomMembers = false;
    mainChatView->node->SetActive(true);
    roomView->OnBackClick();
    UpdateHeader();
    // Read from the list itself, since messages may have come in while the members were showing.
    const bool isEmpty = mainChatView->messages.messagesData().empty();
    SetEmptyListText(isEmpty, "chat_rooms_no_messages");
}

// Leaves the room's views altogether, while OnBackFromRoomEditClick only goes from members to
// messages.
void ChatView::OnBackFromRoomClicked() {
    isPreviewingRoomMessages = isPreviewingRoomMembers = false;
    SetEmptyListText(false);
    mainChatView->OnBackFromRoomClicked();
    roomView->Close();
    // The club tab has no list of rooms to go back to, so she is taken to the all-rooms tab. From
    // another tab she stays where she is and the controller shows the home list.
    if (CurrentTabIndex == ClubRoomTabIndex) {
        CurrentTabIndex = -1;
        OnAllRoomsTabClick();
    } else {
        Chat().OnClickHome();
    }
    UpdateHeader();
}

void ChatView::OnClickLeaveRoom() {
    const ChatRoomPtr room = ChatStaticData.currentlySelectedRoomData;
    // Without a selected room there is no title to ask about, so no popup opens.
    if (!room) return;
    // Titles are free text, so they are escaped; otherwise markup inside one would change how the
    // question is drawn.
    GUIManager::instance->OpenConfirmationPopup(Translate("chat_leave_confirm", EscapeMarkup(room->title)),
                                                {this, [this] {
                                                     // The request names no room, so it is made before
                                                     // going back changes what is open.
                                                     Chat().OnClickLeaveRoom();
                                                     OnBackFromRoomClicked();
                                                 }});
}

void ChatView::OnClickOpenDeleteRoomPopup() {
    roomActionsPopupController->OpenDeleteRoom(ChatStaticData.currentlySelectedRoomData,
                                               {this, [this] {
                                                    // In the same order as leaving: first the request,
                                                    // then the way back.
                                                    Chat().OnClickDeleteRoom();
                                                    OnBackFromRoomClicked();
                                                }});
}

void ChatView::OnClickOpenEditRoomPopup() {
    roomActionsPopupController->OpenEditRoom(ChatStaticData.currentlySelectedRoomData,
                                             {this, [] { Chat().OnClickEditRoom(); }});
}

void ChatView::OnClickOpenRoomInfoPopup() {
    roomActionsPopupController->OpenInfoRoom(ChatStaticData.currentlySelectedRoomData);
}

void ChatView::OnClickSendRoomMessage(InputField& input) {
    Chat().OnClickSendMessage(input.Text());
    // Emptied after the text has been handed over, whatever the controller does with it.
    input.SetText("");
}

// --- Conversations

void ChatView::OnClickOpenPersonalConversationsPanel() {
    HidePanels();
    ChatStaticData.avatarTextures.clear();
    // ChatScrollController reads this state to choose its request for older messages: a room's for
    // Room, a conversation's for other states. It is set before the controller is told to open the
    // panel.
    ChatStaticData.currentState = ChatStaticDataStore::ChatState::PersonalConversations;
    home->ChangeSelectedRoom();
    Chat().OnClickOpenPersonalConversationsPanel(false);
    isPreviewingConversations = true;
    isPreviewingChatMessages = false;
}

void ChatView::OnBackFromPersonalChatClicked() {
    isPreviewingConversations = true;
    isPreviewingChatMessages = false;
    SetEmptyListText(false);
    // Cleared so that a late answer in OnStartConversation finds no conversation and stops.
    ChatStaticData.currentlySelectedPersonalConversationData = nullptr;
    mainChatView->OnBackFromPersonalChatClicked();
    OnClickOpenPersonalConversationsPanel();
    UpdateHeader();
}

// Starts a chat with a lady picked outside the search. The controller answers through one of two
// callbacks: a new conversation is selected and its panel opened, while an existing one is opened
// by its id. Both are stored before the request is sent, so the answer finds them in place.
void ChatView::OnClickStartPersonalConversationWithLady(const ChatUserData& userData, bool isDirectConnection) {
    ChatController& chat = Chat();
    chat.OnNewPersonalStartedDone = {this, [this](const ChatConversationPtr& conversation) {
                                         ClearTabContent();
                                         SelectTab(PersonalTabIndex);
                                         isPreviewingConversations = false;
                                         isPreviewingChatMessages = true;
                                         UpdateHeader();
                                         // Here the loading sign raised in OnCreate comes down, as
                                         // this path can be the first thing the window shows.
                                         goMainLoading->SetActive(false);
                                         ChatStaticData.currentlySelectedPersonalConversationData = conversation;
                                         Chat().OnClickOpenPersonalConversationsPanel(true);
                                     }};
    chat.OnPersonalAlreadyStarted = {this, [this](const std::string& id) {
                                         personalConversationsView->Open();
                                         personalConversationsView->OpenChat();
                                         home->Close();
                                         ClearTabContent();
                                         // The tab is selected in code because this answer may
                                         // arrive while another tab is open.
                                         SelectTab(PersonalTabIndex);
                                         isPreviewingConversations = false;
                                         isPreviewingChatMessages = true;
                                         UpdateHeader();
                                         goMainLoading->SetActive(false);
                                         // The id need not be in the loaded list. The panel then
                                         // builds a record from the direct chat name and id stored
                                         // below, which are in place before the request goes out.
                                         personalConversationsView->ClickPersonalConversationViewById(id);
                                     }};
    ChatStaticData.directChatLadyName = userData.name;
    ChatStaticData.directChatLadyId = userData.id;
    // A direct connection has the lady checked first and starts the chat from that callback;
    // otherwise the chat is started at once.
    if (!isDirectConnection) return chat.StartPersonalChat(userData.id);
    // The id is copied into the callback, since the reference to userData may no longer be valid
    // when the answer comes.
    chat.OnFetchUserCheckDone = {this, [id = userData.id] { Chat().StartPersonalChat(id); }};
    chat.CheckUser(userData.id, userData.name);
}

void ChatView::OnClickStartPersonalConversationWithFoundUser(const ChatUserData& userData) {
    // The handler copies the whole record, because the popup stays open after this call has
    // returned.
    GUIManager::instance->OpenConfirmationPopup(Translate("chat_convo_start_confirm", EscapeMarkup(userData.name)),
                                                {this, [this, userData] { OnStartConversation(userData); }});
}

// Shows the chat before the server has answered. The conversation is made without an id, selected,
// and given a header and an empty message list. A new conversation then gets the no-messages text,
// while an existing one gets its id and its messages.
void ChatView::OnStartConversation(const ChatUserData& userData) {
    auto conversation = std::make_shared<ChatPersonalConversationData>();
    conversation->userData = std::make_shared<ChatUserData>(userData);
    ChatStaticData.currentlySelectedPersonalConversationData = conversation;
    ChatStaticData.avatarTextures.clear();
    ChatStaticData.currentState = ChatStaticDataStore::ChatState::PersonalConversations;
    isPreviewingConversations = false;
    isPreviewingChatMessages = true;
    UpdateHeader();
    mainChatView->SetPersonalConversationHeader(userData.name);
    personalConversationsView->OpenChat();
    // The messages of the conversation open before must not stand under the new lady's name.
    mainChatView->messages.ClearScroller();
    Chat().OnNewPersonalStartedDone = {
        this, [this](const ChatConversationPtr&) { SetEmptyListText(true, "chat_rooms_no_messages"); }};
    Chat().OnPersonalAlreadyStarted = {
        this, [](const std::string& id) {
            // Read when the answer comes, not when the request is sent. If she has gone back in
            // the meantime it is null and the answer is dropped.
            const ChatConversationPtr selected = ChatStaticData.currentlySelectedPersonalConversationData;
            if (!selected) return;
            // The id has to be set before the list check and the fetch, since the record was made
            // without one.
            selected->id = id;
            auto& list = ChatStaticData.personalConversations;
            // An existing conversation may already be in the list, so it is put at the front only
            // when no entry has its id.
            const bool isListed = std::ranges::any_of(list, [&](const ChatConversationPtr& c) { return c->id == id; });
            if (!isListed) list.insert(list.begin(), selected);
            Chat().FetchPersonalChatMessages();
        }};
    Chat().StartPersonalChat(userData.id);
}

void ChatView::OnClickIgnoreUser(const ChatConversationPtr& conversation) {
    // The question needs the lady's name, so a conversation without user data is left alone.
    if (!conversation || !conversation->userData) return;
    GUIManager::instance->OpenConfirmationPopup(
        Translate("chat_personal_mute_confirm", EscapeMarkup(conversation->userData->name)),
        {this, [this, conversation] {
             Chat().OnClickIgnoreUser(conversation);
             Chat().OnIgnoreConversationDone = {
                 this, [this, conversation] { personalConversationsView->scroller.RemoveConversation(conversation); }};
         }});
}

void ChatView::OnClickUnignoreUser(const std::string& userId) {
    const auto user = std::ranges::find_if(ChatStaticData.personalMutedUsers,
                                           [&](const ChatUserPtr& muted) { return muted->id == userId; });
    // The name serves the question only. For an id that is not in the muted list it is empty, and
    // the request still goes out with the id.
    const std::string name = user == ChatStaticData.personalMutedUsers.end() ? std::string() : (*user)->name;
    GUIManager::instance->OpenConfirmationPopup(Translate("chat_personal_unmute_confirm", EscapeMarkup(name)),
                                                {this, [userId] { Chat().OnClickUnignoreUser(userId); }});
}

void ChatView::OnClickReportUser(const ChatConversationPtr& conversation) {
    // The same condition as for ignoring, for the same reason.
    if (!conversation || !conversation->userData) return;
    GUIManager::instance->OpenConfirmationPopup(
        Translate("chat_personal_report_confirm", EscapeMarkup(conversation->userData->name)),
        {this, [conversation] { Chat().OnClickReportUser(conversation); }});
}

// Asks no question of its own, unlike ignoring and reporting. The callback holds the conversation,
// so its row can still be found when the deletion is done.
void ChatView::OnClickDeletePersonalChat(const ChatConversationPtr& conversation) {
    Chat().OnClickDeletePersonalChat(conversation);
    Chat().OnDeleteConversationDone = {
        this, [this, conversation] { personalConversationsView->scroller.RemoveConversation(conversation); }};
}

void ChatView::OnClickOpenUserProfile(const std::string& id) {
    GUIManager::instance->OpenProfileByLadyId(id, {this, [] {}});
}

// --- Unread counts of what she is not looking at

void ChatView::UpdateHudPersonalNotifications(const Json& data) {
    ChatConversationPtr conversation = ChatDataParser::ParseConversationsData(data);
    // An id not seen before starts at zero, so its first message gives 1 and the third gives 3.
    // The total is updated after this, so it includes the new message.
    Chat().personalNotifications[conversation->id] += 1;
    Chat().UpdateChatNotificationsCount();
    SetTabNotificationDotActive(true, PersonalTabIndex);
    personalConversationsView->scroller.SetConversationAsLatest(conversation, true);
}

void ChatView::UpdateHudAllRoomsNotifications(const std::string& roomId) {
    Chat().roomsNotifications[roomId] += 1;
    Chat().UpdateChatNotificationsCount();
    SetTabNotificationDotActive(true, AllRoomsTabIndex);
    // The club dot follows whether the guild room has an entry in the counts, so a message in
    // another room does not light it but an earlier one from the guild keeps it lit.
    SetTabNotificationDotActive(Chat().roomsNotifications.contains(ChatStaticData.guildRoomId), ClubRoomTabIndex);
}

} // namespace velmora
