/*
 * Declares a view whose joined and found rows share their room objects with ChatStaticData, while
 * the title and the suggested rows are objects of its own.
 */
#pragma once

#include "chat/model/ChatRoomData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

class ChatJoinedRoomView;

/// The rooms home: her joined rooms, a title and the suggested rooms; or the rooms that a title search found.
class ChatHomeView : public Component {
public:
    void Open();
    void Close();
    void ChangeSelectedRoom();
    // Call it after the joined rooms, suggested rooms or room counts change, since the rows are
    // built only here. It reads the counts from ChatController::instance, which must exist.
    void ReloadJoinedRooms();
    void ReloadFoundRooms();
    void SetJoinedRoomsScrollerActive(bool isActive);
    void SetFoundRoomsScrollerActive(bool isActive);
    bool IsFoundRoomsScrollerActive() const;

    // Zero or less hides the icon.
    void SetPersonalNotifications(int notificationsCount);
    void AddPersonalNotification();
    void ResetPersonalNotifications();
    void AddNotificationToJoinedRoom(const std::string& roomId);
    void ResetNotifications(const std::string& roomId);
    void SetNotifications(const std::string& roomId, int amount);
    /// A listed room of kind `Joined` with that id.
    ChatRoomPtr GetJoinedRoom(const std::string& roomId) const;
    // Null if the room is not listed. Unlike GetJoinedRoom it may also return a suggested row.
    ChatRoomPtr GetRoomData(const std::string& roomId) const;

    // Holds rows of all three kinds, so code that walks it has to look at cellViewType first.
    RecycledListController<ChatRoomPtr> joinedRoomsScroller;
    RecycledListController<ChatRoomPtr> foundRoomsScroller;

private:
    void OnCreate() override;
    // May be called repeatedly; isScrollerInitialized lets only the first call through.
    void Initialize();
    void PopulateJoinedRooms();
    void PopulateSuggestedRoomTitle();
    void PopulateSuggestedRooms();
    void Add(ChatRoomPtr room);
    void OnClickSearch();
    void OnFoundRoomsDone();

    PIECE(ListView, joinedRoomsList);
    PIECE(ListView, foundRoomsList);
    PIECE(Button, goCreateRoom);
    PIECE(InputField, searchField);
    PIECE(Button, btnSearch);
    PIECE(Node, personalMessagesNotificationsIcon);
    PIECE(Label, personalMessagesNotifications);
    bool isScrollerInitialized = false;
};

} // namespace velmora
