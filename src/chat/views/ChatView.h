/*
 * Declares the panel controller of the chat window, which holds three tabs and the views shown
 * inside them. The tabs are told apart by small integer indexes, and CurrentTabIndex keeps the one
 * in use. The click handlers that concern a room, a conversation or a user receive it as an
 * argument, so the window needs no stored selection to know what was clicked. Flags for running
 * previews and for closing are kept here as shared state.
 */
#pragma once

#include <array>
#include <cstdint>

#include "chat/model/ChatStaticData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

// Named only, without their headers, to keep this header light. Code that calls into one of these
// views through its piece must include that view's own header.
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
    // These run from 0 to 2, so none of them equals the -1 that CurrentTabIndex starts with.
    static constexpr int8_t PersonalTabIndex = 0;
    static constexpr int8_t ClubRoomTabIndex = 1;
    static constexpr int8_t AllRoomsTabIndex = 2;
    /// How long the window's marker and the panels' underlines take to slide to the tab chosen.
    static constexpr float TabSelectionSeconds = 0.15f;
    // Twice TabSelectionSeconds: if both start together, the underline still slides for 0.15
    // seconds after the marker has stopped.
    static constexpr float TabUnderlineSeconds = 0.3f;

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
    // The tag has a default, so a caller that only hides the text can pass false alone.
    void SetEmptyListText(bool isActive, const std::string& translationTag = {});
    void SetTabNotificationDotActive(bool isActive, int index);
    /// Scrolling a list draws at the full frame rate for a second.

    void OnClickHome();
    // Overloaded with the version below, so connecting it by member pointer needs a cast or a
    // lambda to choose between them.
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
    // Takes only an id, unlike OnClickIgnoreUser, so no conversation has to be at hand.
    void OnClickUnignoreUser(const std::string& userId);
    void OnClickReportUser(const ChatConversationPtr& conversation);
    void OnClickDeletePersonalChat(const ChatConversationPtr& conversation);
    void OnClickOpenUserProfile(const std::string& id);

    void UpdateHudPersonalNotifications(const Json& data);
    void UpdateHudAllRoomsNotifications(const std::string& roomId);
    void OnGoToGuildsClick();
    void OnClickFacebook();
    void OnClickInstagram();
    void OnClickYouTube();
    void OnClickPinterest();
    void OnClickTwitter();
    void OnClickBlog();

    int8_t CurrentTabIndex = -1;
    // These four flags are independent, and nothing in their types stops two from being true at
    // once. Code that sets one has to consider the others.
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
    // The duration is a parameter, so a caller is not bound to TabSelectionSeconds.
    void MoveTabSelection(int8_t tabIndex, float seconds);

    PIECE(Node, goMembersHeader);
    PIECE(Button, btnBackFromMembers);
    PIECE(Button, btnGoToClubs);
    PIECES(Button, tabButtons);
    PIECE(CutoutTabSelection, tabSelection);
    PIECE(Button, btnFacebook);
    PIECE(Button, btnInstagram);
    PIECE(Button, btnYouTube);
    PIECE(Button, btnPinterest);
    PIECE(Button, btnTwitter);
    PIECE(Button, btnBlog);
    PIECES(Node, tabsNotificationDots);
    bool isClosing = false;
};

} // namespace velmora
