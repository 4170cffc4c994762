/*
 * Fills two lists, one of joined and suggested rooms and one of rooms found by title, and swaps
 * them when a search answers or is cleared. ReloadJoinedRooms rebuilds the first from
 * ChatStaticData: joined rows, a title row, suggested rows, and then the unread counts, which need
 * the rows to be there. On the way it works out createdRoomId and guildRoomId, which other chat
 * code reads. A search goes out through ChatController and comes back through its
 * OnSearchRoomsByTitleDone callback.
 */
#include "chat/views/ChatHomeView.h"

#include <algorithm>

#include "base/Strings.h"
#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatJoinedRoomView.h"
#include "chat/views/ChatView.h"
#include "core/state/PlayerData.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(ChatHomeView);

namespace {

ChatView* Window() {
    return ChatController::instance ? ChatController::instance->GetChatView() : nullptr;
}

} // namespace

void ChatHomeView::OnCreate() {
    Initialize();
    goCreateRoom->onClick.Connect(this, [] {
        if (ChatView* view = Window()) view->OnClickCreateRoom();
    });
    btnSearch->onClick.Connect(this, &ChatHomeView::OnClickSearch);
    searchField->onSubmit.Connect(this, [this](const std::string&) { OnClickSearch(); });
    foundRoomsScroller.onClick.Connect(this, [](const ChatRoomPtr& room) {
        if (ChatView* view = Window()) view->OnClickJoinRoom(room);
    });
}

void ChatHomeView::Initialize() {
    // OnCreate and both reloads come through here, and whichever is first sets up the lists; the
    // later calls do nothing.
    if (std::exchange(isScrollerInitialized, true)) return;
    joinedRoomsScroller.Initiate<ChatJoinedRoomView>(joinedRoomsList);
    foundRoomsScroller.Initiate<ChatJoinedRoomView>(foundRoomsList);
    foundRoomsList->node->SetActive(false);
}

void ChatHomeView::Open() {
    ChatStaticData.currentState = ChatStaticDataStore::ChatState::Home;
    node->SetActive(true);
}

void ChatHomeView::Close() {
    node->SetActive(false);
}

// The window's tabs show which list is open; the home holds no buttons of its own to mark.
void ChatHomeView::ChangeSelectedRoom() {}

void ChatHomeView::ReloadJoinedRooms() {
    Initialize();
    // Add numbers the rows by the list's size, so the list has to start empty.
    joinedRoomsScroller.data.clear();
    PopulateJoinedRooms();
    PopulateSuggestedRoomTitle();
    PopulateSuggestedRooms();
    // Counts for rooms that are not listed are passed over.
    for (const auto& [roomId, count] : ChatController::instance->roomsNotifications) SetNotifications(roomId, count);
    goCreateRoom->SetActive(ChatStaticData.createdRoomId.empty());
    joinedRoomsScroller.ReloadData(ListEnd::Start);
}

// dataIndex is the row's position: after three joined rooms at 0 to 2 the title gets 3 and the
// first suggested room 4.
void ChatHomeView::Add(ChatRoomPtr room) {
    room->dataIndex = static_cast<int>(joinedRoomsScroller.data.size());
    joinedRoomsScroller.data.push_back(std::move(room));
}

// From the last to the first, so that of several rooms of her own the first listed wins.
void ChatHomeView::PopulateJoinedRooms() {
    // Cleared first, so that a room of hers that is no longer listed does not keep the create
    // button hidden.
    ChatStaticData.createdRoomId.clear();
    const std::string ownId = ChatStaticDataStore::OwnId();
    for (auto room = ChatStaticData.joinedRooms.rbegin(); room != ChatStaticData.joinedRooms.rend(); ++room) {
        if ((*room)->type == ChatRoomData::RoomType::Default && (*room)->creatorId == ownId)
            ChatStaticData.createdRoomId = (*room)->id;
        if (PlayerData.isInGuild && (*room)->type == ChatRoomData::RoomType::Guild)
            ChatStaticData.guildRoomId = (*room)->id;
        (*room)->cellViewType = ChatRoomData::RoomCellViewType::Joined;
        // The row shares its object with joinedRooms, so a count set on the row is set there too.
        Add(*room);
    }
}

void ChatHomeView::PopulateSuggestedRoomTitle() {
    auto title = std::make_shared<ChatRoomData>();
    title->cellViewType = ChatRoomData::RoomCellViewType::Title;
    Add(std::move(title));
}

void ChatHomeView::PopulateSuggestedRooms() {
    // The stored order runs from the fewest users up, so walking it backwards puts the fullest
    // room first: 3, 8, 20 is listed as 20, 8, 3.
    for (auto room = ChatStaticData.suggestedRooms.rbegin(); room != ChatStaticData.suggestedRooms.rend(); ++room) {
        // A copy, so that a room both joined and suggested keeps its joined row's kind.
        auto suggested = std::make_shared<ChatRoomData>(**room);
        suggested->cellViewType = ChatRoomData::RoomCellViewType::Suggested;
        Add(std::move(suggested));
    }
}

void ChatHomeView::ReloadFoundRooms() {
    Initialize();
    foundRoomsScroller.data = ChatStaticData.foundRooms;
    for (const ChatRoomPtr& room : foundRoomsScroller.data)
        room->cellViewType = ChatRoomData::RoomCellViewType::Suggested;
    foundRoomsScroller.ReloadData(ListEnd::Start);
}

void ChatHomeView::SetJoinedRoomsScrollerActive(bool isActive) {
    joinedRoomsList->node->SetActive(isActive);
}

void ChatHomeView::SetFoundRoomsScrollerActive(bool isActive) {
    foundRoomsList->node->SetActive(isActive);
}

bool ChatHomeView::IsFoundRoomsScrollerActive() const {
    return foundRoomsList->node->IsActive();
}

void ChatHomeView::OnClickSearch() {
    const std::string title = searchField->Text();
    ChatController& chat = *ChatController::instance;
    // An empty title ends the search: the found rooms are dropped and the joined list returns,
    // freshly built.
    if (title.empty()) {
        foundRoomsScroller.ClearAndReloadData();
        SetFoundRoomsScrollerActive(false);
        SetJoinedRoomsScrollerActive(true);
        return ReloadJoinedRooms();
    }
    // Set before the request goes out, so that the answer finds it.
    chat.OnSearchRoomsByTitleDone = {this, [this] { OnFoundRoomsDone(); }};
    chat.OnClickSearchRoomByTitle(title);
    GUIManager::instance->ShowLoadingIndicator(1);
}

void ChatHomeView::OnFoundRoomsDone() {
    // A second search finds its list already showing, and only the rows change.
    if (!IsFoundRoomsScrollerActive()) {
        SetJoinedRoomsScrollerActive(false);
        SetFoundRoomsScrollerActive(true);
    }
    ReloadFoundRooms();
    ChatController::instance->OnSearchRoomsByTitleDone = {};
}

void ChatHomeView::SetPersonalNotifications(int notificationsCount) {
    personalMessagesNotificationsIcon->SetActive(notificationsCount >= 1);
    personalMessagesNotifications->SetText(std::to_string(notificationsCount));
}

void ChatHomeView::AddPersonalNotification() {
    // The label's text is the only store of this count: "4" becomes "5", and text that is not a
    // number counts as 0.
    const int count = ParseInt(personalMessagesNotifications->Text()).value_or(0);
    personalMessagesNotificationsIcon->SetActive(true);
    personalMessagesNotifications->SetText(std::to_string(count + 1));
}

void ChatHomeView::ResetPersonalNotifications() {
    personalMessagesNotificationsIcon->SetActive(false);
    personalMessagesNotifications->SetText("0");
}

// Returns the first match, and joined rows come before suggested ones, so a room listed as both
// gives its joined row. Title rows are skipped, as they stand for no room.
ChatRoomPtr ChatHomeView::GetRoomData(const std::string& roomId) const {
    const auto found = std::ranges::find_if(joinedRoomsScroller.data, [&](const ChatRoomPtr& room) {
        return room->cellViewType != ChatRoomData::RoomCellViewType::Title && room->id == roomId;
    });
    return found == joinedRoomsScroller.data.end() ? nullptr : *found;
}

ChatRoomPtr ChatHomeView::GetJoinedRoom(const std::string& roomId) const {
    ChatRoomPtr room = GetRoomData(roomId);
    return room && room->cellViewType == ChatRoomData::RoomCellViewType::Joined ? room : nullptr;
}

void ChatHomeView::SetNotifications(const std::string& roomId, int amount) {
    ChatRoomPtr room = GetRoomData(roomId);
    if (!room) return;
    // A muted room takes no new count, but zero still passes, so that an old count can be cleared.
    if (amount != 0 && room->isMuted) return;
    room->notificationsAmount = amount;
    joinedRoomsScroller.ReloadData(ListEnd::Start);
}

void ChatHomeView::AddNotificationToJoinedRoom(const std::string& roomId) {
    // The new amount goes through SetNotifications, so a muted room's count does not rise here
    // either.
    if (ChatRoomPtr room = GetRoomData(roomId)) SetNotifications(roomId, room->notificationsAmount + 1);
}

void ChatHomeView::ResetNotifications(const std::string& roomId) {
    SetNotifications(roomId, 0);
}

} // namespace velmora
