// What the chat server sends, and what each event changes.
#include <algorithm>

#include "base/Log.h"
#include "chat/model/ChatDataParser.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatHomeView.h"
#include "chat/views/ChatMainChatView.h"
#include "chat/views/ChatPersonalConversationsView.h"
#include "chat/views/ChatRoomView.h"
#include "chat/views/ChatView.h"
#include "core/state/AnswerReads.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "guilds/board/GuildChatController.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

using enum ChatStaticDataStore::ChatState;

// A one-shot callback runs once, and is gone before it runs, so that it may set itself again.
template <class F, class... Args>
void Fire(F& callback, Args&&... args) {
    // An unset callback leaves taken empty, and then nothing is called.
    if (F taken = std::exchange(callback, {})) taken(std::forward<Args>(args)...);
}

// Sorts from the fewest users to the most, equal counts by title from last to first. ChatHomeView
// lists the suggested rooms from the back, so the player sees the reverse: A with 5 users, B with
// 9 and C with 5 are stored as C, A, B and shown as B, A, C.
void SuggestedOrder(std::vector<ChatRoomPtr>& rooms) {
    std::ranges::stable_sort(rooms, [](const ChatRoomPtr& a, const ChatRoomPtr& b) {
        if (a->usersInRoom != b->usersInRoom) return a->usersInRoom < b->usersInRoom;
        return a->title > b->title;
    });
}

} // namespace

// True when the payload's room is the one on screen. The selected room may stay set while another
// state is shown, so the id alone is not enough and the state is tested as well.
bool ChatController::IsOpenRoom(const Json& payload) const {
    const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData;
    return ChatStaticData.currentState == Room && room && payload["room_id"].Text() == room->id;
}

// Picks the handler by the event's name. The events down to the test of view must work without a
// window and check it themselves; the handlers called below that test may use GetChatView()
// without a check. A new event therefore has to go on the right side of it. A name that matches
// nothing is ignored.
void ChatController::Handle(const std::string& event, const Json& payload) {
    ChatView* view = GetChatView();
    if (event == "Request.Auth") {
        ++authRequestCount;
        // Stored data that is not an object is answered with an empty object, so each request gets
        // a reply.
        return Emit("Auth", StaticData.chatAuthData.IsObject() ? StaticData.chatAuthData.Members() : Json::Object{});
    }
    if (event == "Auth.Success") return HandleAuthSuccess();
    if (event == "User.Personal.Chats.Notifications.Fetched") return HandlePersonalNotifications(payload);
    if (event == "User.Room.Chats.Notifications.Fetched") return HandleRoomNotifications(payload);
    if (event == "New.Personal.Message") return HandleNewPersonalMessage(payload);
    if (event == "New.Room.Message") return HandleNewRoomMessage(payload);
    if (event == "Rooms.List.Fetched") {
        std::vector<ChatRoomPtr> rooms = ChatDataParser::ParseRooms(payload.At("rooms"), true);
        // Sorted before it is stored, since the home view takes the stored order as it is and only
        // walks it backwards.
        SuggestedOrder(rooms);
        ChatStaticData.suggestedRooms = std::move(rooms);
        // With the chat closed the rooms are just kept, and the next ReloadJoinedRooms picks them
        // up.
        if (isChatOpened && view) view->home->ReloadJoinedRooms();
        return;
    }
    if (event == "Found.Rooms") {
        // ChatHomeView::OnClickSearch put this indicator up when it sent the search.
        GUIManager::instance->LoadingIndicatorClear();
        // Stored before the callback runs, because the callback fills the list of found rooms from
        // here.
        ChatStaticData.foundRooms = ChatDataParser::ParseRooms(payload.At("rooms"), false);
        if (OnSearchRoomsByTitleDone) OnSearchRoomsByTitleDone();
        return;
    }
    // The rest concerns an open window alone.
    if (!view) return;
    if (event == "Users.Found") {
        ChatStaticData.foundUsersForNewConversation = ChatDataParser::ParseChatUserDataList(payload.At("users"));
        return view->personalConversationsView->ReloadFoundUsersForNewConversation();
    }
    if (event == "New.Personal.Started") return HandleNewPersonalStarted(payload);
    if (event == "Personal.Already.Started") {
        ChatStaticData.avatarTextures.clear();
        // The state changes before the callback, so whatever the callback opens already finds the
        // personal conversations current.
        ChatStaticData.currentState = PersonalConversations;
        return Fire(OnPersonalAlreadyStarted, payload.At("personal_id").Text());
    }
    if (event == "User.Personal.Chats.Fetched") return HandleConversationsPage(payload);
    if (event == "Personal.Chat.Messages.Fetched") return HandlePersonalMessages(payload, true);
    if (event == "Personal.Chat.More.Messages.Fetched") return HandlePersonalMessages(payload, false);
    if (event == "User.Has.Ignored.You") {
        return GUIManager::instance->ShowErrorPopup(Translate("chat_user_has_muted_you"));
    }
    if (event == "User.Personal.Deleted") {
        const std::string id = payload.At("personal_id").Text();
        Fire(OnDeleteConversationDone);
        // Read after the callback, which may itself have changed the selection. The selection is
        // dropped only if it is still the deleted conversation; another one stays open.
        const ChatConversationPtr& selected = ChatStaticData.currentlySelectedPersonalConversationData;
        if (selected && selected->id == id) ChatStaticData.currentlySelectedPersonalConversationData = nullptr;
        return;
    }
    if (event == "User.Personal.Reported" || event == "User.Ignored" || event == "User.Unignored") {
        // None of these three changes the muted list directly. They ask for it again, and the
        // answer, Ignore.List.Fetched, replaces the list and then fires OnIgnoreConversationDone,
        // so that callback sees the new list.
        return Emit("Fetch.Ignore.List");
    }
    if (event == "Ignore.List.Fetched") {
        ChatStaticData.personalMutedUsers = ChatDataParser::ParseChatUserDataList(payload.At("members"));
        view->personalConversationsView->ReloadPersonalMutedUsers();
        return Fire(OnIgnoreConversationDone);
    }
    if (event == "Room.Joined") return HandleRoomJoined(payload);
    if (event == "Room.Create.Error") {
        // This message goes through Translate, while the one of Room.Join.Error is shown as it
        // comes.
        if (payload.Has("message")) GUIManager::instance->ShowErrorPopup(Translate(payload["message"].Text()));
        return;
    }
    if (event == "Room.Join.Error") {
        if (payload.Has("message")) GUIManager::instance->ShowErrorPopup(payload["message"].Text());
        return;
    }
    if (event == "User.Joined.Room") return HandleUserJoinedRoom(payload);
    if (event == "User.Left.Room") return HandleUserLeftRoom(payload);
    if (event == "Room.Updated") return HandleRoomUpdated(payload);
    // No room is taken out of the list by hand. The fresh list makes the home view rebuild its
    // rows and work out createdRoomId anew, which brings the create button back once her own room
    // is gone.
    if (event == "Room.Deleted" || event == "Room.Left") return FetchJoinedRooms();
    if (event == "Joined.Rooms.Fetched") return HandleJoinedRooms(payload);
    if (event == "Room.Messages.Fetched") return HandleRoomMessages(payload, true);
    if (event == "Room.More.Messages.Fetched") return HandleRoomMessages(payload, false);
    if (event == "Room.Members.Fetched") return HandleMembers(payload, true);
    if (event == "Room.Members.Fetched.More") return HandleMembers(payload, false);
    if (event == "Room.Ban.List.Fetched") {
        ChatStaticData.bannedRoomMembers = ChatDataParser::ParseRoomMembersSimple(payload.At("members"), true);
        return view->roomView->ReloadBannedRoomMembers();
    }
    if (event == "Room.Mute.List.Fetched") {
        ChatStaticData.mutedRoomMembers = ChatDataParser::ParseRoomMembersSimple(payload.At("members"), false);
        return view->roomView->ReloadMutedRoomMembers();
    }
    if (event == "New.Room.Muted.Message") {
        const Json& message = payload.At("message");
        // Only the sender is told that the message was muted; for anyone else the event does
        // nothing.
        if (message["sender_id"].Text() == ChatStaticDataStore::OwnId())
            GUIManager::instance->ShowNotification(Translate(message["text"].Text()));
        return;
    }
    if (event == "Room.Member.Banned") return HandleBan(payload);
    if (event == "Room.Member.Unbanned") {
        if (payload.Has("message")) GUIManager::instance->ShowNotification(payload["message"].Text());
        return RefreshMembers();
    }
    if (event == "Room.Member.Changed.Permissions") {
        // A nickname is a player's own text and goes into a formatted message, so its markup is
        // escaped to show as plain characters.
        const std::string nickname = EscapeMarkup(PlayerText(payload["user"]["nickname"]));
        if (payload.Has("message"))
            GUIManager::instance->ShowNotification(Translate(payload["message"].Text(), nickname));
        return RefreshMembers();
    }
    if (event == "User.Check.Result") {
        // The status is compared as text. With any other value the callback stays set and goes on
        // waiting.
        if (payload.At("status").Text() == "1") Fire(OnFetchUserCheckDone);
        return;
    }
    if (event == "Room.Muted") return HandleRoomMuted(payload);
}

// With the chat closed, asks only for what the badge and the suggested rooms need. With it open,
// asks for the joined rooms, whose answer carries the room counts too, and then lets the opening
// go on.
void ChatController::HandleAuthSuccess() {
    isAuthenticated = true;
    if (!isChatOpened) {
        Emit("Fetch.User.Personal.Chats.Notifications");
        Emit("Fetch.User.Rooms.Notifications");
        Emit("Fetch.Rooms.List");
        // Remembered so that a later success with the chat open does not ask for the same list
        // again.
        isSuggestedRoomsEventEmitted = true;
        return;
    }
    FetchJoinedRooms();
    // The exchange gives the old flag and sets it in one step, so the list is requested here only
    // if it was not requested before.
    if (!std::exchange(isSuggestedRoomsEventEmitted, true)) Emit("Fetch.Rooms.List");
    // Called directly and not through Fire, so it stays set and runs again on the next success.
    if (OnOpenChatAction) OnOpenChatAction();
}

// Takes the notifications themselves, not the payload around them, because HandleConversationsPage
// passes on just that part of its page. A value that is missing, empty or not an object clears the
// counts, and the total is worked out again in both cases.
void ChatController::HandlePersonalNotifications(const Json& notifications) {
    if (notifications.IsObject() && notifications.Size() > 0 && GUIManager::instance) {
        personalNotifications = ChatDataParser::ParseRoomNotifications(notifications);
        if (ChatView* view = GetChatView())
            view->SetTabNotificationDotActive(!personalNotifications.empty(), ChatView::PersonalTabIndex);
    } else {
        personalNotifications.clear();
    }
    UpdateChatNotificationsCount();
}

// Serves its own event and also HandleJoinedRooms, whose payload has the same notifications field.
// Without that field the counts are cleared and the muted rooms are left as they were.
void ChatController::HandleRoomNotifications(const Json& payload) {
    const Json& notifications = payload["notifications"];
    if (!payload.HasValue() || !GUIManager::instance || !notifications.HasValue()) {
        roomsNotifications.clear();
        return UpdateChatNotificationsCount();
    }
    roomsNotifications = ChatDataParser::ParseRoomNotifications(notifications);
    if (ChatView* view = GetChatView()) {
        view->SetTabNotificationDotActive(!roomsNotifications.empty(), ChatView::AllRoomsTabIndex);
        // guildRoomId is filled in by ChatHomeView::PopulateJoinedRooms, from the joined rooms.
        view->SetTabNotificationDotActive(roomsNotifications.contains(ChatStaticData.guildRoomId),
                                          ChatView::ClubRoomTabIndex);
    }
    UpdateChatNotificationsCount();
    // The muted rooms are optional in the payload; without them the known statuses stay.
    if (payload.Has("mutedRooms"))
        ChatStaticData.mutedRoomsStatus = ChatDataParser::ParseMutedRoomsStatus(payload["mutedRooms"]);
}

// Adds one page of conversations to those already held, so a second page of 20 after a first of 20
// leaves 40. The panel is reloaded before the callback fires, so that the callback finds the new
// rows in place.
void ChatController::HandleConversationsPage(const Json& payload) {
    ChatView* view = GetChatView();
    std::vector<ChatConversationPtr> page = ChatDataParser::ParsePersonalConversationsData(
        payload.At("personals"), payload.At("users"), payload["notifications"]);
    // Moves the pointers out and leaves empty ones in page, which must not be read after this.
    std::ranges::move(page, std::back_inserter(ChatStaticData.personalConversations));
    ChatPersonalConversationsView& panel = *view->personalConversationsView;
    panel.scroller.hasMorePersonals = payload.TryGetBool("hasMorePersonals");
    HandlePersonalNotifications(payload["notifications"]);
    panel.ReloadPersonalConversations();
    Fire(OnFetchPersonalConversationsDone);
    if (panel.IsShown()) panel.arePersonalConversationsLoaded = true;
}

void ChatController::HandleNewPersonalStarted(const Json& payload) {
    ChatView* view = GetChatView();
    ChatStaticData.avatarTextures.clear();
    ChatStaticData.currentState = PersonalConversations;
    // Rooms and personal conversations share this one message list, so the messages of the chat
    // shown before have to go first.
    view->mainChatView->messages.ClearScroller();
    ChatConversationPtr conversation =
        ChatDataParser::ParseConversationsData(payload.At("personal"), payload["with_user"]);
    ChatPersonalConversationsScroller& list = view->personalConversationsView->scroller;
    // A first line to a lady without a conversation starts it again on the server; it is listed once.
    if (list.GetConversationIndexById(conversation->id) >= 0) {
        list.SetConversationAsLatest(conversation, false);
    } else {
        list.AddConversation(conversation);
    }
    if (!ChatStaticData.currentlySelectedPersonalConversationData) view->SetEmptyListText(false);
    Fire(OnNewPersonalStartedDone, conversation);
}

// Where the message goes depends on what is on screen. Without a window it counts on the badge;
// outside the personal conversations it counts on the home and the HUD; with another conversation
// selected, or none, on the HUD alone. Only the open conversation gets the message itself.
void ChatController::HandleNewPersonalMessage(const Json& payload) {
    ChatView* view = GetChatView();
    if (!view) return AddToBadge();
    if (ChatStaticData.currentState != PersonalConversations) {
        view->home->AddPersonalNotification();
        return view->UpdateHudPersonalNotifications(payload);
    }
    const ChatConversationPtr& selected = ChatStaticData.currentlySelectedPersonalConversationData;
    if (!selected || selected->id != payload.At("personal_id").Text())
        return view->UpdateHudPersonalNotifications(payload);
    view->SetEmptyListText(false);
    ChatPersonalConversationsScroller& list = view->personalConversationsView->scroller;
    // If the open conversation already heads the list, neither the order nor the scroll position
    // is touched.
    if (!ChatStaticData.personalConversations.empty() &&
        ChatStaticData.personalConversations.front()->id != selected->id) {
        list.SetConversationAsLatest(ChatDataParser::ParseConversationsData(payload), false);
        list.ScrollToTop();
    }
    view->mainChatView->messages.InsertNewMessage(ChatDataParser::ParseSingleNewMessageData(payload));
}

// A muted room adds to no count, with or without a window, yet its messages still appear while it
// is open. The club room's own counter rises only without a window, from 2 to 3 for example, and
// an empty room id is never taken for the club room.
void ChatController::HandleNewRoomMessage(const Json& payload) {
    ChatView* view = GetChatView();
    const std::string roomId = payload["room_id"].Text();
    if (!view) {
        if (payload.Has("room_id") && ChatStaticData.IsRoomMuted(roomId)) return;
        AddToBadge();
        // Until the next count from the server, the club house counts the club room's live messages itself.
        if (!roomId.empty() && roomId == ChatStaticData.guildRoomId)
            GuildChatController::SetClubRoomUnread(GuildChatController::clubRoomUnread + 1);
        return;
    }
    // Tested before the muting, so that a player reading a muted room still sees new messages
    // arrive.
    if (IsOpenRoom(payload)) {
        view->mainChatView->messages.InsertNewMessage(ChatDataParser::ParseSingleNewMessageData(payload));
        return view->SetEmptyListText(false);
    }
    if (ChatStaticData.IsRoomMuted(roomId)) return;
    view->home->AddNotificationToJoinedRoom(roomId);
    view->UpdateHudAllRoomsNotifications(roomId);
}

void ChatController::HandleRoomMessages(const Json& payload, bool isFirstPage) {
    ChatView* view = GetChatView();
    std::vector<ChatMessagePtr> page = ChatDataParser::ParseRoomChatMessages(payload.At("messages"));
    // Must be read before the move below, after which page no longer tells whether anything came.
    const bool isEmptyPage = page.empty();
    ChatScrollController& list = view->mainChatView->messages;
    list.LoadData(std::move(page), isFirstPage);
    view->mainChatView->ToggleLoading(false);
    // The answer may come after the player has left the room, and then the text belongs to another
    // screen. An empty later page does not bring the text up while older messages are listed.
    if (ChatStaticData.currentState == Room) {
        view->SetEmptyListText(list.messagesData().empty() && isEmptyPage, "chat_rooms_no_messages");
    }
}

void ChatController::HandlePersonalMessages(const Json& payload, bool isFirstPage) {
    ChatView* view = GetChatView();
    std::vector<ChatMessagePtr> page =
        ChatDataParser::ParsePersonalChatMessages(payload.At("messages"), payload["user"]);
    const bool isEmptyPage = page.empty();
    view->mainChatView->messages.LoadData(std::move(page), isFirstPage);
    view->mainChatView->ToggleLoading(false);
    // Later pages only lengthen the list. The first page also settles the empty text and asks for
    // the unread counts again.
    if (!isFirstPage) return;
    view->SetEmptyListText(isEmptyPage, "chat_rooms_no_messages");
    Emit("Fetch.User.Personal.Chats.Notifications");
}

// Opens the room only after the joined rooms have been fetched again: the callback is set here,
// the request goes out, and HandleJoinedRooms fires it once the home list is rebuilt.
void ChatController::HandleRoomJoined(const Json& payload) {
    ChatStaticData.currentlySelectedRoomData = ChatDataParser::ParseRoom(payload.At("room"));
    // A callback that is already waiting is kept and runs before the room opens; plain assignment
    // would lose it.
    Action before = std::move(onJoinedRoomsFetchedDone);
    onJoinedRoomsFetchedDone = {this, [this, before] {
                                    if (before) before();
                                    // Reads the selected room when it runs, so a Room.Updated that
                                    // arrives in between has its newer data opened.
                                    OpenRoom(ChatStaticData.currentlySelectedRoomData);
                                }};
    FetchJoinedRooms();
}

void ChatController::HandleUserJoinedRoom(const Json& payload) {
    if (!IsOpenRoom(payload)) return;
    ChatRoomMemberPtr member = ChatDataParser::ParseSingleRoomMember(payload.At("user"));
    // The player's own entry is not added here; this event adds other members only.
    if (member->userData->id == ChatStaticDataStore::OwnId()) return;
    GetChatView()->roomView->AddRoomMembers({std::move(member)});
}

void ChatController::HandleUserLeftRoom(const Json& payload) {
    if (!IsOpenRoom(payload)) return;
    GetChatView()->roomView->RemoveRoomMember(payload.At("user").At("user_id").Text());
}

// Replaces the selected room's data even when the room is not on screen, so that reopening it does
// not use the old data. The header and the joined rooms are refreshed only while it is shown.
void ChatController::HandleRoomUpdated(const Json& payload) {
    ChatRoomPtr room = ChatDataParser::ParseRoom(payload.At("room"));
    const ChatRoomPtr& open = ChatStaticData.currentlySelectedRoomData;
    // The selection is a reference to the stored field, so the ids must be compared before the
    // assignment below changes it.
    if (!open || open->id != room->id) return;
    ChatStaticData.currentlySelectedRoomData = room;
    if (ChatStaticData.currentState != Room) return;
    GetChatView()->mainChatView->SetRoomHeader(room->title);
    FetchJoinedRooms();
}

// The order matters. The rooms and counts are stored first, because ReloadJoinedRooms builds its
// rows from them; the reload names the club's room, which the unread report needs; and the waiting
// callback, which may open a room, comes after all of these.
void ChatController::HandleJoinedRooms(const Json& payload) {
    ChatView* view = GetChatView();
    ChatStaticData.joinedRooms = ChatDataParser::ParseRooms(payload.At("rooms"), false);
    if (payload["roomsMutedStatus"].IsObject())
        ChatStaticData.mutedRoomsStatus = ChatDataParser::ParseMutedRoomsStatus(payload["roomsMutedStatus"]);
    HandleRoomNotifications(payload);
    view->home->ReloadJoinedRooms();
    // The rooms home has named the club's room only now.
    ReportClubRoomUnread();
    Fire(onJoinedRoomsFetchedDone);
    view->goMainLoading->SetActive(false);
}

void ChatController::HandleMembers(const Json& payload, bool isFirstPage) {
    ChatRoomView& room = *GetChatView()->roomView;
    // The server says that there are no more members, the view wants to know whether there are,
    // hence the negation.
    room.SetRoomMoreMemberAvailable(!payload.TryGetBool("noMoreMembers"));
    std::vector<ChatRoomMemberPtr> members =
        ChatDataParser::ParseRoomMembers(payload.At("members"), payload["permissions"], payload["mutedMembers"]);
    // The first page replaces the members shown, later pages are added to them.
    if (isFirstPage) {
        room.ReloadRoomMembers(std::move(members));
    } else {
        room.AddRoomMembers(std::move(members));
    }
}

// Everyone in the room sees the popup, but its callback acts only for the banned player, who is
// taken out of the room. The members are refreshed at once, without waiting for the popup.
void ChatController::HandleBan(const Json& payload) {
    if (payload.Has("message")) GUIManager::instance->ShowNotification(payload["message"].Text());
    if (payload.Has("user")) {
        const Json& user = payload["user"];
        const bool isPlayer = user.TryGetString("user_id", "0") == ChatStaticDataStore::OwnId();
        GUIManager::instance->ShowErrorPopup(
            Translate("chat_rooms_ban_notification", EscapeMarkup(PlayerText(user["nickname"]))),
            {this, [this, isPlayer] {
                 if (!isPlayer) return;
                 FetchJoinedRooms();
                 // The popup calls back later, when the window may be closed, so the view is
                 // looked up again instead of being captured.
                 if (ChatView* view = GetChatView()) view->OnBackFromRoomClicked();
             }});
    }
    RefreshMembers();
}

// The payload maps room ids to their muting, and only the selected room's entry is used. An id
// that is absent means not muted: if room 12 is selected and the map holds only 15, room 12 loses
// its flag and its stored status.
void ChatController::HandleRoomMuted(const Json& payload) {
    const ChatRoomPtr& room = ChatStaticData.currentlySelectedRoomData;
    if (!GetChatView() || !payload.Has("mutedRooms") || !room) return;
    const Json& status = payload["mutedRooms"];
    if (status.IsObject() && status.Has(room->id)) {
        room->isMuted = status.TryGetBool(room->id);
        ChatStaticData.mutedRoomsStatus[room->id] = status[room->id].Text();
    } else {
        room->isMuted = false;
        ChatStaticData.mutedRoomsStatus.erase(room->id);
    }
}

} // namespace velmora
