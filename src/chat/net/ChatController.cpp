/*
 * Runs the chat over one socket: requests leave through Emit as named events with a JSON payload,
 * and the names listed in ServerEvents come back through Register's listeners to Handle. Opening
 * the chat makes a connection if none is ready, waits for it to open and sign in, and then asks
 * for the first data. Opening a room or conversation stores it in the shared ChatStaticData, and
 * later fetches, sends and moderation read their target there, so the selection must be set before
 * they run. Two maps keyed by room and conversation id hold what is unread and feed the tab dots,
 * the footer and the club's badge. Party invitations go through WebCom and need no socket.
 */
#include "chat/net/ChatController.h"

#include <algorithm>
#include <utility>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Unicode.h"
#include "chat/model/ChatDataParser.h"
#include "chat/views/ChatAllRoomsView.h"
#include "chat/views/ChatHomeView.h"
#include "chat/views/ChatJoinedRoomView.h"
#include "chat/views/ChatMainChatView.h"
#include "chat/views/ChatPersonalConvView.h"
#include "chat/views/ChatPersonalConversationsView.h"
#include "chat/views/ChatRoomView.h"
#include "chat/views/ChatView.h"
#include "chat/views/RoomActionsPopupController.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "guilds/board/GuildChatController.h"
#include "platform/Platform.h"
#include "platform/net/SocketClient.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"

namespace velmora {

REGISTER_COMPONENT(ChatController);

namespace {

// A bare host gains the slash that its path then continues from.
std::string ChatAddress() {
    // The emptiness test must come first, since back() on an empty string is undefined. A host "h"
    // and a host "h/" both end up as "h/socket.io/".
    std::string address = ServerData.chat_url;
    if (!address.empty() && address.back() != '/') address += '/';
    return address + "socket.io/";
}

// Packs the credentials into one JSON string, numbers written as strings, to travel as a single
// query value. They are read at the moment of the call, so each Connect carries the values current
// then.
std::string HandshakeToken() {
    return Json(Json::Object{{"timestamp", std::to_string(StaticData.chatSockConnectionTimestamp)},
                             {"ladyId", std::to_string(PlayerData.lady_id)},
                             {"hash", StaticData.chatSockToken}})
        .Serialize();
}

} // namespace

// The first controller created becomes the shared instance, and a later one leaves it in place.
void ChatController::OnCreate() {
    if (!instance) instance = this;
}

// The event listeners capture this, so they have to be gone before the controller is.
void ChatController::OnDestroy() {
    DropConnection();
}

// Null means that no window is open. Server events and clicks can come at such a time, so callers
// test the result before using it.
ChatView* ChatController::GetChatView() const {
    return chatView ? chatView.Get() : nullptr;
}

// A window offered while another is stored is ignored. OnSceneUnload empties the reference, which
// lets the next one in.
void ChatController::SetChatView(ChatView* view) {
    if (!chatView) chatView = view;
}

// The names must match the server's spelling exactly. A name left out gets no listener, so Handle
// never sees that event. The list is built once, on the first call.
const std::vector<std::string>& ChatController::ServerEvents() {
    static const std::vector<std::string> events = {"Request.Auth",
                                                    "Auth.Success",
                                                    "User.Personal.Chats.Notifications.Fetched",
                                                    "User.Room.Chats.Notifications.Fetched",
                                                    "Users.Found",
                                                    "New.Personal.Started",
                                                    "Personal.Already.Started",
                                                    "User.Personal.Chats.Fetched",
                                                    "Personal.Chat.Messages.Fetched",
                                                    "Personal.Chat.More.Messages.Fetched",
                                                    "New.Personal.Message",
                                                    "User.Has.Ignored.You",
                                                    "User.Personal.Deleted",
                                                    "User.Personal.Reported",
                                                    "Ignore.List.Fetched",
                                                    "User.Ignored",
                                                    "User.Unignored",
                                                    "Room.Joined",
                                                    "Room.Create.Error",
                                                    "User.Joined.Room",
                                                    "User.Left.Room",
                                                    "Room.Join.Error",
                                                    "Room.Updated",
                                                    "Room.Deleted",
                                                    "Found.Rooms",
                                                    "Rooms.List.Fetched",
                                                    "Joined.Rooms.Fetched",
                                                    "Room.Messages.Fetched",
                                                    "Room.More.Messages.Fetched",
                                                    "Room.Members.Fetched",
                                                    "Room.Members.Fetched.More",
                                                    "Room.Ban.List.Fetched",
                                                    "Room.Mute.List.Fetched",
                                                    "New.Room.Message",
                                                    "New.Room.Muted.Message",
                                                    "Room.Member.Banned",
                                                    "Room.Member.Unbanned",
                                                    "Room.Member.Changed.Permissions",
                                                    "Room.Left",
                                                    "User.Check.Result",
                                                    "Room.Muted"};
    return events;
}

// --- The connection

void ChatController::Connect() {
    // Must come before the new socket is made: DropConnection renews the lifetime that holds the
    // listeners, and after Register it would remove the new ones. It also stops a running wait.
    DropConnection();
    socketManager = Platform::Current().sockets.Create(
        {.url = ChatAddress(),
         .query = {{"project", kProjectCode}, {"version", ServerData.version}, {"token", HandshakeToken()}}});
    // The listeners are attached before the socket opens, so that no early event, such as the
    // request to authenticate, goes unheard.
    Register();
    socketManager->Open();
}

// Goes further than DropConnection, which leaves both flags as they were: here the sign-in is
// forgotten too, so that a later socket isn't taken for signed in on the strength of this one.
void ChatController::CloseChatConnection() {
    DropConnection();
    isAuthenticated = false;
    isSuggestedRoomsEventEmitted = false;
}

// A connection that is still connecting or retrying is closed too: left alone it would reconnect with the old
// credentials and deliver every event a second time beside its successor.
void ChatController::DropConnection() {
    // The listeners go first, so that nothing the old socket raises while it closes reaches
    // Handle.
    connection.Renew();
    connectionWait.Stop();
    // The member is emptied before Close runs, so code reached from Close finds no socket. With
    // none to close this does nothing, and a second call in a row is harmless.
    if (const auto old = std::exchange(socketManager, nullptr)) old->Close();
}

// Attaches one listener per name, each with its own copy of that name. Every listener is offered
// every event and only the one whose name matches passes it on, so a name listed twice would be
// handled twice.
void ChatController::Register() {
    for (const std::string& event : ServerEvents()) {
        socketManager->onEvent.Connect(&connection, [this, event](const std::string& name, const Json& payload) {
            if (name == event) Guarded(name, [&] { Handle(name, payload); });
        });
    }
}

bool ChatController::IsSocketConnected() const {
    return socketManager && socketManager->IsOpen();
}

// Without a socket the request is dropped, not queued, and the caller isn't told. Whatever was
// asked for then has to be asked for again once there is a connection.
void ChatController::Emit(const std::string& event) {
    if (socketManager) socketManager->Emit(event);
}

// The whole payload travels as one JSON object, the single argument of the event.
void ChatController::Emit(const std::string& event, Json::Object payload) {
    if (socketManager) socketManager->Emit(event, {Json(std::move(payload))});
}

void ChatController::OnSceneUnload() {
    // The window is destroyed before the reference is cleared, while it can still be reached. The
    // connection is left alone and can serve the next window.
    if (ChatView* view = GetChatView()) view->node->Destroy();
    chatView = nullptr;
}

void ChatController::OnClickOpenChat() {
    if (isChatOpened) return;
    // Set before the connection is made, so that a second click during the wait returns at once
    // instead of replacing the connection under way. OnCloseChatListener clears it again.
    isChatOpened = true;
    if (IsChatReady()) return LoadChatView();
    // The order matters: Connect stops any running wait through DropConnection, so the new wait
    // can only be started after it.
    Connect();
    StartConnectionWait();
}

// Open and signed in: a socket whose credentials the server turned down stays open and answers nothing, so a window
// loaded over it would stay empty for good. Such a socket is connected again, and the wait ends in the error popup.
bool ChatController::IsChatReady() const {
    return IsSocketConnected() && isAuthenticated;
}

void ChatController::StartConnectionWait() {
    // Only one wait may run, or two could each load the chat or each show the error popup.
    connectionWait.Stop();
    connectionWait = StartRoutine(WaitForConnection());
}

Routine ChatController::WaitForConnection() {
    // Clears what an earlier connection left behind, so that only a sign-in arriving during this
    // wait counts.
    isAuthenticated = false;
    co_await Seconds(kConnectionWaitStep);
    // Checks at fixed steps, not at the moment of sign-in. With steps of 2 seconds, a chat ready
    // after 3 seconds is loaded at 4, and one that never gets ready fails after the first pause
    // and five more, at 12 seconds.
    for (int step = 0; step < kConnectionWaitSteps && !IsChatReady(); ++step) co_await Seconds(kConnectionWaitStep);
    if (IsChatReady()) {
        LoadChatView();
    } else {
        OnConnectionFailed();
    }
}

void ChatController::OnConnectionFailed() {
    // This line is added only when the sign-in is missing, while the next is logged for every
    // failure. The first therefore tells a missing sign-in from a socket that signed in and was
    // then lost.
    if (!isAuthenticated) AnalyticsManager::LogError("Chat failed to authenticate");
    AnalyticsManager::LogError("Chat socked failed to connect/is not connected");
    if (ChatView* view = GetChatView()) view->goMainLoading->SetActive(false);
    if (!GUIManager::instance) return;
    // The callback looks OnCloseChatAction up when it runs, not when the popup is made, so an
    // action set or cleared in between is respected. It may be empty after ClearAllEvents, hence
    // the test.
    GUIManager::instance->ShowErrorPopup(Translate("chat_connect_error_desc"), {this, [this] {
                                                                                    if (OnCloseChatAction)
                                                                                        OnCloseChatAction();
                                                                                }});
}

// Shows nothing itself. It only sends two requests, whose answers come back later as events, and
// without a socket both are lost, so callers check IsChatReady first.
void ChatController::LoadChatView() {
    Emit("Fetch.User.Personal.Chats.Notifications");
    Emit("Fetch.Joined.Rooms");
}

// The connection stays open and signed in, so the next click on the chat can load it without
// another wait.
void ChatController::OnCloseChatListener() {
    isChatOpened = false;
    SetActiveChatObjects(false);
}

// Clears only the actions for opening and closing. Callbacks that wait for a server answer, such
// as OnNewPersonalStartedDone, stay in place.
void ChatController::ClearAllEvents() {
    OnOpenChatAction = {};
    OnCloseChatAction = {};
}

// The methods that open a room, a list or a conversation call this with false first and then open
// their own panel, so that no two of them overlap. The main chat view isn't among the four and
// keeps its state.
void ChatController::SetActiveChatObjects(bool areActive) {
    ChatView* view = GetChatView();
    if (!view) return;
    view->allRooms->node->SetActive(areActive);
    view->home->node->SetActive(areActive);
    view->roomView->node->SetActive(areActive);
    view->personalConversationsView->node->SetActive(areActive);
}

// --- Rooms

void ChatController::OnClickHome() {
    SetActiveChatObjects(false);
    ChatStaticData.currentState = ChatStaticDataStore::ChatState::Home;
    if (ChatView* view = GetChatView()) {
        view->home->ChangeSelectedRoom();
        view->home->Open();
    }
}

// The list of all rooms has no state of its own and shares Home. In that state OnClickSendMessage
// sends nothing, even if a room is still selected.
void ChatController::OnClickAllRooms() {
    SetActiveChatObjects(false);
    ChatStaticData.currentState = ChatStaticDataStore::ChatState::Home;
    if (ChatView* view = GetChatView()) {
        view->home->ChangeSelectedRoom();
        view->allRooms->Open();
    }
}

// Unlike OnClickHome this hides no other panel and leaves the state as it is, so an open room
// stays the target of what she types.
void ChatController::OnClickOpenLeftPanel() {
    if (ChatView* view = GetChatView()) view->home->Open();
}

void ChatController::OnClickOpenRoom(ChatJoinedRoomView& view) {
    OpenRoom(view.Room());
}

void ChatController::OpenRoom(const ChatRoomPtr& roomData) {
    if (!roomData) return;
    SetActiveChatObjects(false);
    ChatStaticData.avatarTextures.clear();
    // The four fetches at the end take their room from this selection, so it has to be stored
    // before them.
    ChatStaticData.currentlySelectedRoomData = roomData;
    ChatStaticData.currentState = ChatStaticDataStore::ChatState::Room;
    // erase returns how many entries it removed, so the dots and the footer are redrawn only if
    // the room had something unread. With 3 messages unread in one room and 1 in another, opening
    // the first lowers the count from 2 to 1.
    if (roomsNotifications.erase(roomData->id) > 0) {
        UpdateTabDots();
        UpdateChatNotificationsCount();
    }
    ResetRoomNotifications(roomData->id);
    if (ChatView* view = GetChatView()) {
        view->mainChatView->SetRoomHeader(roomData->title);
        view->roomView->Open();
        view->home->Close();
    }
    // Message and member pages keep their position in the window, so these two do nothing without
    // one. The ban and mute lists are requested either way.
    FetchRoomMessages();
    FetchRoomMembers();
    FetchBanList();
    FetchMuteList();
}

// Resets the home panel's mark and the server's count. The entry in roomsNotifications isn't
// touched here; OpenRoom erases it.
void ChatController::ResetRoomNotifications(const std::string& roomId) {
    if (ChatView* view = GetChatView()) view->home->ResetNotifications(roomId);
    Emit("Reset.Room.Notifications", {{"room_id", roomId}});
}

// A dot is lit by the presence of an entry, whatever count it holds, so an entry must be erased,
// not set to zero, to put the dot out. An unread club room lights two dots, its own and that of
// all rooms.
void ChatController::UpdateTabDots() {
    ChatView* view = GetChatView();
    if (!view) return;
    view->SetTabNotificationDotActive(!roomsNotifications.empty(), ChatView::AllRoomsTabIndex);
    view->SetTabNotificationDotActive(roomsNotifications.contains(ChatStaticData.guildRoomId),
                                      ChatView::ClubRoomTabIndex);
    view->SetTabNotificationDotActive(!personalNotifications.empty(), ChatView::PersonalTabIndex);
}

void ChatController::FetchJoinedRooms() {
    Emit("Fetch.Joined.Rooms");
}

// --- Pages. "limit" is where a page ends, never how long it is.

void ChatController::FetchRoomMessages() {
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
        FetchMessagePage("Fetch.Room.Messages", "room_id", room->id, false);
}

void ChatController::FetchMoreRoomMessages() {
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
        FetchMessagePage("Fetch.Room.Messages", "room_id", room->id, true);
}

void ChatController::FetchPersonalChatMessages() {
    if (const ChatConversationPtr& conversation = ChatStaticData.currentlySelectedPersonalConversationData)
        FetchMessagePage("Fetch.Personal.Chat.Messages", "personal_id", conversation->id, false);
}

void ChatController::FetchPersonalChatMoreMessages() {
    if (const ChatConversationPtr& conversation = ChatStaticData.currentlySelectedPersonalConversationData)
        FetchMessagePage("Fetch.Personal.Chat.Messages", "personal_id", conversation->id, true);
}

// A room's and a conversation's messages come in the same pages: the first anew, or the one after those shown.
void ChatController::FetchMessagePage(const std::string& event, const std::string& idKey, const std::string& id,
                                      bool isNextPage) {
    ChatView* view = GetChatView();
    if (!view) return;
    ChatScrollController& list = view->mainChatView->messages;
    // The list is moved first, because the request below reads the new startIndex from it.
    if (isNextPage) {
        list.NextPage();
    } else {
        list.ResetPaging();
    }
    view->mainChatView->ToggleLoading(true);
    // With 20 messages per page and a startIndex of 40, this sends start 40 and limit 60.
    Emit(event, {{idKey, id},
                 {"start", std::to_string(list.startIndex)},
                 {"limit", std::to_string(list.startIndex + list.messagesPerPage)}});
}

void ChatController::FetchRoomMembers() {
    const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData;
    ChatView* view = GetChatView();
    if (!room || !view) return;
    ChatRoomMembersScrollController& list = view->roomView->members;
    // All three counters go back to zero together, since FetchMoreRoomMembers computes the next
    // start from them. As the start is 0 here, the limit equals the page length.
    list.startIndex = list.page = list.addedMembersCount = 0;
    Emit("Fetch.Room.Members", {{"room_id", room->id}, {"start", "0"}, {"limit", std::to_string(list.membersPerPage)}});
}

void ChatController::FetchMoreRoomMembers() {
    const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData;
    ChatView* view = GetChatView();
    if (!room || !view) return;
    ChatRoomMembersScrollController& list = view->roomView->members;
    // The page is counted when it is requested, not when it arrives, so two calls in a row ask for
    // two successive pages.
    list.page += 1;
    // addedMembersCount shifts every later page. With 30 members per page and 2 added, page 1 runs
    // from 32 to 62 and page 2 from 62 to 92.
    list.startIndex = list.addedMembersCount + list.membersPerPage * list.page;
    Emit("Fetch.Room.Members", {{"room_id", room->id},
                                {"start", std::to_string(list.startIndex)},
                                {"limit", std::to_string(list.startIndex + list.membersPerPage)}});
}

void ChatController::FetchBanList() {
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
        Emit("Fetch.Room.Ban.List", {{"room_id", room->id}});
}

void ChatController::FetchMuteList() {
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
        Emit("Fetch.Room.Mute.List", {{"room_id", room->id}});
}

// Starts the member list over at its first page, so further pages have to be fetched again as she
// scrolls.
void ChatController::RefreshMembers() {
    FetchRoomMembers();
    FetchBanList();
    FetchMuteList();
}

// --- Conversations

void ChatController::OnClickOpenPersonalConversationsPanel(bool openChat) {
    ChatView* view = GetChatView();
    if (!view) return;
    ChatPersonalConversationsView& panel = *view->personalConversationsView;
    SetActiveChatObjects(false);
    ChatStaticData.currentState = ChatStaticDataStore::ChatState::PersonalConversations;
    ChatStaticData.avatarTextures.clear();
    panel.Open();
    // Conversations that were already loaded are drawn from memory, with no request. Otherwise the
    // stored list is emptied and the scroller reset before the fetch, which takes its range from
    // the scroller.
    if (panel.arePersonalConversationsLoaded) {
        panel.scroller.LoadConversations();
    } else {
        ChatStaticData.personalConversations.clear();
        panel.scroller.ResetScroller();
        FetchPersonalConversationsList();
        Emit("Fetch.Ignore.List");
    }
    // Passes a reference to the very pointer that OpenPersonalConversation then assigns. Assigning
    // a shared pointer to itself is harmless, but clearing the selection on the way would empty
    // the argument too.
    if (openChat && ChatStaticData.currentlySelectedPersonalConversationData) {
        OpenPersonalConversation(ChatStaticData.currentlySelectedPersonalConversationData);
    } else {
        // The plain list has no conversation selected, so the message fetches send nothing until
        // she picks one.
        ChatStaticData.currentlySelectedPersonalConversationData = nullptr;
    }
}

void ChatController::FetchPersonalConversationsList() {
    ChatView* view = GetChatView();
    if (!view) return;
    const ChatPersonalConversationsScroller& list = view->personalConversationsView->scroller;
    // The scroller keeps both ends of the range itself, so its endIndex is sent as it stands, with
    // no page length added.
    Emit("Fetch.User.Personal.Chats",
         {{"start", std::to_string(list.startIndex)}, {"limit", std::to_string(list.endIndex)}});
}

void ChatController::OnClickOpenPersonalConversation(ChatPersonalConvView& view) {
    OpenPersonalConversation(view.Conversation());
}

void ChatController::OnClickOpenPersonalConversation(const ChatConversationPtr& conversation) {
    OpenPersonalConversation(conversation);
}

void ChatController::OpenPersonalConversation(const ChatConversationPtr& conversation) {
    ChatView* view = GetChatView();
    if (!view || !conversation) return;
    SetActiveChatObjects(false);
    ChatStaticData.currentlySelectedPersonalConversationData = conversation;
    ChatStaticData.currentState = ChatStaticDataStore::ChatState::PersonalConversations;
    ChatStaticData.avatarTextures.clear();
    conversation->notificationsAmount = 0;
    if (!conversation->userData) {
        conversation->userData = std::make_shared<ChatUserData>(
            ChatUserData{.id = ChatStaticData.directChatLadyId, .name = ChatStaticData.directChatLadyName});
    }
    // As with rooms, the redraw happens only if an entry was really removed.
    if (personalNotifications.erase(conversation->id) > 0) {
        UpdateTabDots();
        UpdateChatNotificationsCount();
    }
    view->isPreviewingConversations = false;
    view->isPreviewingChatMessages = true;
    view->UpdateHeader();
    view->mainChatView->SetPersonalConversationHeader(conversation->userData->name);
    view->personalConversationsView->OpenChat();
    FetchPersonalChatMessages();
}

// Tells only the server. The local count is cleared by OpenPersonalConversation.
void ChatController::ResetPersonalChatNotifications(const std::string& personalId) {
    Emit("Reset.Personal.Chat.Notifications", {{"personal_id", personalId}});
}

void ChatController::OnClickSendMessage(const std::string& inputText) {
    using enum ChatStaticDataStore::ChatState;
    if (inputText.empty()) return;
    // The state, not the selection, decides where the text goes, since a room and a conversation
    // can both be selected at once. With neither the room nor the conversation state, nothing is
    // sent.
    if (ChatStaticData.currentState == Room) {
        if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
            Emit("Send.Room.Message", {{"room_id", room->id}, {"text", inputText}});
        return;
    }
    if (ChatStaticData.currentState != PersonalConversations) return;
    const ChatConversationPtr& conversation = ChatStaticData.currentlySelectedPersonalConversationData;
    if (!conversation) return Emit("Send.Personal.Message", {{"personal_id", "0"}, {"message", inputText}});
    // An empty id means that the conversation has yet to be started on the server, so the text
    // travels as the first message of the start request instead of as an ordinary message.
    if (conversation->id.empty()) {
        // A callback that is already waiting is kept and called first, so that this one adds to it
        // instead of replacing it.
        Callback<ChatConversationPtr> before = std::move(OnNewPersonalStartedDone);
        OnNewPersonalStartedDone = {this, [this, before](ChatConversationPtr started) {
                                        if (before) before(started);
                                        ChatView* view = GetChatView();
                                        // If the conversations panel is already shown, it is left
                                        // as it is. Otherwise the started conversation is selected
                                        // first, because the panel opens whatever is selected.
                                        if (view && !view->personalConversationsView->IsShown()) {
                                            ChatStaticData.currentlySelectedPersonalConversationData = started;
                                            OnClickOpenPersonalConversationsPanel(true);
                                        }
                                    }};
        // The user can be missing until the conversation has been opened, and then the lady of the
        // direct chat is the one written to.
        return StartPersonalChat(conversation->userData ? conversation->userData->id : ChatStaticData.directChatLadyId,
                                 inputText);
    }
    Emit("Send.Personal.Message", {{"personal_id", conversation->id}, {"text", inputText}});
}

void ChatController::StartPersonalChat(const std::string& withUserId, const std::string& message) {
    Emit("Start.Personal.Chat", {{"with_user_id", withUserId}, {"message", message}});
}

void ChatController::CheckUser(const std::string& id, const std::string& name) {
    // The id and name are nested in an object under "lady", not placed beside each other in the
    // payload as in the other requests.
    Emit("Check.User", {{"lady", Json(Json::Object{{"id", id}, {"name", name}})}});
}

// Letters are counted, not bytes, so that two Arabic letters are not taken for a searchable name.
bool ChatController::IsSearchableNickname(std::string_view nickname) {
    // Two Arabic letters take four bytes in UTF-8 but count as 2 and are refused, while "Ana"
    // counts as 3 and passes.
    return Utf16Length(nickname) > 2;
}

void ChatController::OnClickSearchUserForNewPersonalConversation(const std::string& nickname) {
    // A name that is too short is dropped without a message. A view can ask IsSearchableNickname
    // beforehand to tell her.
    if (!IsSearchableNickname(nickname)) return;
    Emit("Search.User.Nickname", {{"nickname", nickname}});
}

void ChatController::OnClickOpenSearchNewConversation() {
    if (ChatView* view = GetChatView()) view->personalConversationsView->OpenSearchNewConversation();
}

void ChatController::OnClickCloseSearchNewConversation() {
    if (ChatView* view = GetChatView()) view->personalConversationsView->CloseSearchNewConversation();
}

void ChatController::OnClickIgnoreUser(const ChatConversationPtr& conversation) {
    // The request names both the conversation and its user, so one without user data can't be
    // sent. Lifting the ignore needs the user's id alone.
    if (!conversation || !conversation->userData) return;
    Emit("Ignore.User", {{"personal_id", conversation->id}, {"user_id", conversation->userData->id}});
}

void ChatController::OnClickUnignoreUser(const std::string& userId) {
    Emit("Unignore.Member", {{"user_id", userId}});
}

void ChatController::OnClickReportUser(const ChatConversationPtr& conversation) {
    if (conversation) Emit("Report.Personal.Chat", {{"personal_id", conversation->id}});
}

void ChatController::OnClickDeletePersonalChat(const ChatConversationPtr& conversation) {
    if (conversation) Emit("Delete.Personal.Chat", {{"personal_id", conversation->id}});
}

// --- Rooms of her own

void ChatController::OnClickCreateNewRoom() {
    ChatView* view = GetChatView();
    if (!view) return;
    RoomActionsPopupController& dialog = *view->roomActionsPopupController;
    Emit("Create.Room", {{"title", dialog.RoomName()}, {"desc", dialog.Description()}});
    // The inputs are cleared after their texts have been copied into the request, and without
    // waiting for the server's answer.
    dialog.ClearInputs();
}

void ChatController::OnClickEditRoom() {
    ChatView* view = GetChatView();
    const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData;
    if (!view || !room) return;
    RoomActionsPopupController& dialog = *view->roomActionsPopupController;
    // Title and description are both sent on every edit, so the dialog must hold the full text of
    // each, changed or not.
    Emit("Update.Room", {{"room_id", room->id}, {"title", dialog.RoomName()}, {"desc", dialog.Description()}});
    dialog.ClearInputs();
}

// Only asks the server. The selected room stays selected here, and the same holds for leaving a
// room.
void ChatController::OnClickDeleteRoom() {
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
        Emit("Delete.Room", {{"room_id", room->id}});
}

void ChatController::OnClickJoinRoom(const std::string& roomId) {
    Emit("Join.Room", {{"room_id", roomId}});
}

void ChatController::OnClickLeaveRoom() {
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData) Emit("Exit.Room", {{"room_id", room->id}});
}

void ChatController::OnClickSearchRoomByTitle(const std::string& title) {
    Emit("Search.Rooms", {{"title", title}});
}

// The flag is the room's state before the change: false asks to mute.
void ChatController::OnClickMuteRoom() {
    // Both mute requests spell the key "roomId", unlike the "room_id" of the other room requests,
    // and send the flag as a JSON boolean, not as text.
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
        Emit("Mute.Room", {{"roomId", room->id}, {"isMuted", false}});
}

void ChatController::OnClickUnmuteRoom() {
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
        Emit("Mute.Room", {{"roomId", room->id}, {"isMuted", true}});
}

// --- Moderation

void ChatController::SendMemberEvent(const std::string& event, const std::string& userId) {
    if (const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData)
        Emit(event, {{"room_id", room->id}, {"user_id", userId}});
}

void ChatController::OnClickBanMember(const ChatUserData& user) {
    SendMemberEvent("Ban.Room.Member", user.id);
}

void ChatController::OnClickUnbanMember(const std::string& userId) {
    SendMemberEvent("Unban.Room.Member", userId);
}

void ChatController::OnClickMuteMember(const ChatUserData& user) {
    SendMemberEvent("Mute.Room.Member", user.id);
}

void ChatController::OnClickUnmuteMember(const std::string& userId) {
    SendMemberEvent("Unmute.Room.Member", userId);
}

void ChatController::OnClickPromoteToModerator(const ChatUserData& user) {
    SendMemberEvent("Add.Permissions.Room.Member", user.id);
}

void ChatController::OnClickDemoteToMember(const ChatUserData& user) {
    SendMemberEvent("Revoke.Permissions.Room.Member", user.id);
}

// --- Party invitations, over the game's API

void ChatController::GetPartyInvitationsInfo() {
    // The request hangs on partyRequests, not on the socket's lifetime, so reconnecting the chat
    // doesn't cancel it.
    WebCom::instance->Request(&partyRequests, "partycenter/get/invited/ladies", {}, [this](const Json& answer) {
        // An answer that isn't an object leaves the earlier permission and list as they were. In
        // an object, a missing flag keeps the old permission, but the list is always emptied, so
        // no id from an earlier answer remains.
        if (!answer.IsObject()) return;
        if (answer["can_invite_ladies"].IsBool()) canInviteToParty = answer["can_invite_ladies"].AsBool();
        invitedLadies.clear();
        if (!canInviteToParty || !answer["invited_ladies"].IsList()) return;
        for (const Json& id : answer["invited_ladies"].Items()) invitedLadies.push_back(id.AsInt());
    });
}

// False until an answer has granted the permission. With ladies 12 and 40 already invited, "12" is
// refused and "13" allowed. An id that isn't a number can't be in the list and is allowed too.
bool ChatController::CanSendInvitation(const std::string& ladyId) const {
    if (!canInviteToParty) return false;
    const std::optional<int> id = ParseInt(ladyId);
    return !id || std::ranges::find(invitedLadies, *id) == invitedLadies.end();
}

// invitedLadies isn't changed here, so CanSendInvitation goes on answering from the last list that
// GetPartyInvitationsInfo received.
void ChatController::OnClickInviteToParty(const std::string& userId) {
    PostFields fields;
    fields.Add("ladiesIds[0]=", userId);
    WebCom::instance->Request(&partyRequests, "party/planning/sendinvitations/send", std::move(fields),
                              [](const Json& answer) {
                                  if (answer.IsObject() && answer.Has("message"))
                                      GUIManager::instance->ShowNotification(answer["message"].Text());
                              });
}

// --- The footer's count

int ChatController::UnreadCount() const {
    // Counts entries, not messages: two rooms with 3 and 1 unread and a conversation with 5 give
    // 3, not 9.
    return static_cast<int>(personalNotifications.size() + roomsNotifications.size());
}

// Has to be called after each change to either map, since nothing watches them. The club's badge
// is updated even when there is no GUIManager for the footer.
void ChatController::UpdateChatNotificationsCount() {
    if (GUIManager::instance) GUIManager::instance->SetChatNotificationCount(UnreadCount());
    ReportClubRoomUnread();
}

int ChatController::ClubRoomUnread() const {
    if (ChatStaticData.guildRoomId.empty()) return 0;
    // Looks the room up with find, because operator[] would add an entry of zero, and a mere entry
    // lights the dots and raises UnreadCount.
    const auto found = roomsNotifications.find(ChatStaticData.guildRoomId);
    return found == roomsNotifications.end() ? 0 : found->second;
}

// The club house shows the club's room on its board's badge.
void ChatController::ReportClubRoomUnread() const {
    // Zero is reported as well, which is how the badge is cleared once the room has been read.
    GuildChatController::SetClubRoomUnread(ClubRoomUnread());
}

void ChatController::AddToBadge() {
    if (!GUIManager::instance) return;
    // Adds one to the number on show without touching the maps, so the next
    // UpdateChatNotificationsCount replaces it. A footer at 4 goes to 5, and then to 3 if the maps
    // hold three entries.
    GUIManager::instance->SetChatNotificationCount(GUIManager::instance->Footer->ChatCount() + 1);
}

} // namespace velmora
