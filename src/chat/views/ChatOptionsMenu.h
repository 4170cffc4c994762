/*
 * Declares one menu shared by four kinds of target, with a button for each action that may apply.
 * The four openers decide which buttons show, and the private handlers then work on the subject
 * the opener stored.
 */
#pragma once

#include "chat/model/ChatMessageData.h"
#include "chat/model/ChatPersonalConversationData.h"
#include "chat/model/ChatRoomMemberData.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

class ChatMessageCellView;
class ChatPersonalConvView;
class ChatRoomMemberView;
class DropdownMenuController;

/// What she may do to a lady or a room, next to what she tapped.
class ChatOptionsMenu : public Component {
public:
    void OpenPersonalConvoOptions(ChatPersonalConvView& conversationView);
    void OpenRoomOptions(const Node* targetTransform);
    void OpenRoomMemberOptions(ChatRoomMemberView& targetMemberView);
    void OpenChatItemOptions(ChatMessageCellView& chatMessageView);
    // Brings the menu back to no flags, no title and no visible buttons; openers go through it by
    // way of `OpenAt`.
    void SetDefaultView();
    void Close();

    // At most one of the three flags is set by an opener, and the handlers read them to tell which
    // subject counts. isRoom stands for a menu opened on a room as well as on one of its members.
    bool isConversation = false;
    bool isRoom = false;
    bool isChat = false;
    // Set only when a message's author is looked up in an open room other than the club's, and
    // null if she is not found; other openings leave the earlier value.
    ChatRoomMemberPtr currentChatRoomMemberData;

private:
    void OnCreate() override;
    void OpenAt(const Node* target);
    void ShowMemberActions(const ChatRoomMemberData& member, const ChatMemberOptions& options);
    // Takes a pointer to one of the handlers below, so that closing the menu is written once.
    void Run(void (ChatOptionsMenu::*action)());

    void OnClickOpenProfile();
    void OnClickMessage();
    void OnClickInviteToParty();
    void OnClickBan();
    void OnClickUnban();
    void OnClickMuteLady();
    void OnClickUnmuteLady();
    void OnClickMuteRoom();
    void OnClickUnmuteRoom();
    void OnClickPromoteToMod();
    void OnClickDemoteFromMod();
    void OnClickReportAbuse();
    void OnClickDeleteConvo();
    void OnClickOpenRoomInfo();
    void OnClickShowRoomLadies();
    void OnClickLeaveRoom();
    void OnClickOpenRoomEdit();
    void OnClickDeleteRoom();

    PIECE(DropdownMenuController, dropdownController);
    PIECE(Label, txtLadyName);
    PIECE(Button, goProfileBtn);
    PIECE(Button, goMessageBtn);
    PIECE(Button, goInviteToPartyBtn);
    PIECE(Button, goBanBtn);
    PIECE(Button, goUnbanBtn);
    PIECE(Button, goMuteBtn);
    PIECE(Button, goMuteRoomBtn);
    PIECE(Button, goUnmuteBtn);
    PIECE(Button, goUnmuteRoomBtn);
    PIECE(Button, goPromoteToModBtn);
    PIECE(Button, goDemoteModBtn);
    PIECE(Button, goReportBtn);
    PIECE(Button, goDeleteBtn);
    PIECE(Button, goRoomInfoBtn);
    PIECE(Button, goRoomLadiesBtn);
    PIECE(Button, goLeaveRoomBtn);
    PIECE(Button, goEditRoomBtn);
    PIECE(Button, goDeleteRoomBtn);

    // The subjects outlive the closing of the menu. A handler must check the flag or pointer it
    // relies on, because a later opening replaces just some of them.
    ChatConversationPtr conversation;
    ChatRoomMemberPtr member;
    ChatUserPtr userData;
    ChatMessagePtr messageData;
};

} // namespace velmora
