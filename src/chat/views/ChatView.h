#pragma once

#include <array>
#include <cstdint>

#include "chat/model/ChatStaticData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class ChatAllRoomsView;
class ChatHomeView;
class ChatMainChatView;
class ChatOptionsMenu;
class ChatPersonalConversationsView;
class ChatRoomView;
class ChatJoinedRoomView;
class RoomActionsPopupController;

/// The chat window: her conversations, her club's room and all rooms, each a tab.
class ChatView : public PanelController {
public:
    static constexpr char kTemplate[] = "Prefabs/Chat/ChatWindow";
    static constexpr int8_t PersonalTabIndex = 0;
    static constexpr int8_t ClubRoomTabIndex = 1;
    static constexpr int8_t AllRoomsTabIndex = 2;

    void Close() override;
    void OnConnectOpenPersonalConvos();
    void OnConnectOpenDirectChat();
    void OnClickCloseChat();
    void CloseChat();

    void OnPersonalsClick();
    void OnClubRoomTabClick();
    void OnAllRoomsTabClick();
    void SelectTab(int8_t tabIndex);
    void UpdateHeader();
    void HidePanels();
    void ClearTabContent();
    void SetEmptyListText(bool isActive, const std::string& translationTag = {});
    void SetTabNotificationDotActive(bool isActive, int index);

    void OnClickHome();
    void OnClickOpenRoom(ChatJoinedRoomView& view);
    void OnClickOpenRoom(const ChatRoomPtr& roomData);
    void OnClickJoinRoom(const ChatRoomPtr& roomData);
    void OnClickCreateRoom();
    void OnRoomHeaderTitleClicked();
    void OnBackFromRoomEditClick();
    void OnBackFromRoomClicked();
    void OnClickLeaveRoom();
    void OnClickOpenDeleteRoomPopup();
    void OnClickOpenEditRoomPopup();
    void OnClickOpenRoomInfoPopup();
    void OnClickSendRoomMessage(InputField& input);

    void OnClickOpenPersonalConversationsPanel();
    void OnBackFromPersonalChatClicked();
    void OnClickStartPersonalConversationWithLady(const ChatUserData& userData, bool isDirectConnection);
    void OnClickStartPersonalConversationWithFoundUser(const ChatUserData& userData);
    void OnClickIgnoreUser(const ChatConversationPtr& conversation);
    void OnClickUnignoreUser(const std::string& userId);
    void OnClickReportUser(const ChatConversationPtr& conversation);
    void OnClickDeletePersonalChat(const ChatConversationPtr& conversation);
    void OnClickOpenUserProfile(const std::string& id);

    void UpdateHudPersonalNotifications(const Json& data);
    void UpdateHudAllRoomsNotifications(const std::string& roomId);
    void OnGoToGuildsClick();

    int8_t CurrentTabIndex = -1;
    bool isPreviewingConversations = false;
    bool isPreviewingChatMessages = false;
    bool isPreviewingRoomMessages = false;
    bool isPreviewingRoomMembers = false;

    PIECE(Node, goMainLoading);
    PIECE(ChatHomeView, home);
    PIECE(ChatMainChatView, mainChatView);
    PIECE(Node, goNotInClubView);
    PIECE(Label, txtEmpty);
    PIECE(ChatAllRoomsView, allRooms);
    PIECE(ChatRoomView, roomView);
    PIECE(ChatPersonalConversationsView, personalConversationsView);
    PIECE(RoomActionsPopupController, roomActionsPopupController);
    PIECE(ChatOptionsMenu, chatOptionsMenu);

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnDestroy() override;
    void OnStartConversation(const ChatUserData& userData);

    PIECE(Node, goMembersHeader);
    PIECE(Button, btnBackFromMembers);
    PIECE(Button, btnGoToClubs);
    PIECES(Button, tabButtons);
    PIECES(Node, tabSelected);
    PIECES(Node, tabsNotificationDots);
    bool isClosing = false;
};

} // namespace velmora
