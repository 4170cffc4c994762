/*
 * Offers the actions that fit what was tapped: a conversation, a room, a room member or a
 * message's author. An opener stores its subject, calls `OpenAt`, which opens the dropdown and
 * hides all buttons, and then shows the ones allowed. A press goes through `Run`, which performs
 * the action on the stored subject and closes the menu. The actions themselves are carried out by
 * ChatController or the chat window. The rights come from the member's options and the currently
 * selected room.
 */
#include "chat/views/ChatOptionsMenu.h"

#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatMessageCellView.h"
#include "chat/views/ChatPersonalConvView.h"
#include "chat/views/ChatRoomMemberView.h"
#include "chat/views/ChatRoomView.h"
#include "chat/views/ChatView.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

REGISTER_COMPONENT(ChatOptionsMenu);

namespace {

// Needs both the controller and its window to exist, since neither pointer is tested here.
ChatView& Window() {
    return *ChatController::instance->GetChatView();
}

// No room at all counts as not being a club room, so callers may pass null.
bool IsClubRoom(const ChatRoomPtr& room) {
    return room && room->type == ChatRoomData::RoomType::Guild;
}

} // namespace

void ChatOptionsMenu::OnCreate() {
    // Pairs each button with its handler. A new button needs a row here and a place in the list in
    // `SetDefaultView`, or it would stay visible in menus it does not belong to.
    const std::pair<Button*, void (ChatOptionsMenu::*)()> buttons[] = {
        {goProfileBtn, &ChatOptionsMenu::OnClickOpenProfile},
        {goMessageBtn, &ChatOptionsMenu::OnClickMessage},
        {goInviteToPartyBtn, &ChatOptionsMenu::OnClickInviteToParty},
        {goBanBtn, &ChatOptionsMenu::OnClickBan},
        {goUnbanBtn, &ChatOptionsMenu::OnClickUnban},
        {goMuteBtn, &ChatOptionsMenu::OnClickMuteLady},
        {goMuteRoomBtn, &ChatOptionsMenu::OnClickMuteRoom},
        {goUnmuteBtn, &ChatOptionsMenu::OnClickUnmuteLady},
        {goUnmuteRoomBtn, &ChatOptionsMenu::OnClickUnmuteRoom},
        {goPromoteToModBtn, &ChatOptionsMenu::OnClickPromoteToMod},
        {goDemoteModBtn, &ChatOptionsMenu::OnClickDemoteFromMod},
        {goReportBtn, &ChatOptionsMenu::OnClickReportAbuse},
        {goDeleteBtn, &ChatOptionsMenu::OnClickDeleteConvo},
        {goRoomInfoBtn, &ChatOptionsMenu::OnClickOpenRoomInfo},
        {goRoomLadiesBtn, &ChatOptionsMenu::OnClickShowRoomLadies},
        {goLeaveRoomBtn, &ChatOptionsMenu::OnClickLeaveRoom},
        {goEditRoomBtn, &ChatOptionsMenu::OnClickOpenRoomEdit},
        {goDeleteRoomBtn, &ChatOptionsMenu::OnClickDeleteRoom},
    };
    for (const auto& [button, action] : buttons) {
        button->onClick.Connect(this, [this, action] { Run(action); });
    }
}

// The action comes first and the closing after it, so an action that opened this dropdown again
// would see it shut at once.
void ChatOptionsMenu::Run(void (ChatOptionsMenu::*action)()) {
    (this->*action)();
    Close();
}

// Clears the flags, the title and the buttons, but not the stored subjects: userData from an
// earlier opening stays until another opener replaces it.
void ChatOptionsMenu::SetDefaultView() {
    isConversation = isRoom = isChat = false;
    txtLadyName->SetText("");
    for (Button* button :
         {goProfileBtn.Get(), goMessageBtn.Get(), goInviteToPartyBtn.Get(), goBanBtn.Get(), goUnbanBtn.Get(),
          goMuteBtn.Get(), goMuteRoomBtn.Get(), goUnmuteBtn.Get(), goUnmuteRoomBtn.Get(), goPromoteToModBtn.Get(),
          goDemoteModBtn.Get(), goReportBtn.Get(), goDeleteBtn.Get(), goRoomInfoBtn.Get(), goRoomLadiesBtn.Get(),
          goLeaveRoomBtn.Get(), goEditRoomBtn.Get(), goDeleteRoomBtn.Get()}) {
        button->SetActive(false);
    }
}

void ChatOptionsMenu::Close() {
    dropdownController->Close();
}

// The reset comes last here and wipes flags, title and buttons, so an opener must set its own only
// after this call.
void ChatOptionsMenu::OpenAt(const Node* target) {
    dropdownController->Open(target);
    SetDefaultView();
}

void ChatOptionsMenu::OpenPersonalConvoOptions(ChatPersonalConvView& conversationView) {
    conversation = conversationView.Conversation();
    userData = conversation ? conversation->userData : nullptr;
    // With no lady to act on, the menu is left unopened.
    if (!userData) return;
    OpenAt(conversationView.OptionsAnchor());
    txtLadyName->SetText(userData->name);
    isConversation = true;
    goProfileBtn->SetActive(true);
    goMuteBtn->SetActive(true);
    goReportBtn->SetActive(true);
    goDeleteBtn->SetActive(true);
    goInviteToPartyBtn->SetActive(ChatController::instance->CanSendInvitation(userData->id));
}

// A club room offers just its ladies and muting. Elsewhere the creator gets edit and delete, and
// others get info and leave, though a party cannot be left from here: a party she did not create
// shows ladies, info and one of the two mute buttons.
void ChatOptionsMenu::OpenRoomOptions(const Node* targetTransform) {
    const ChatRoomPtr room = ChatStaticData.currentlySelectedRoomData;
    if (!room) return;
    OpenAt(targetTransform);
    txtLadyName->SetText(room->title);
    isRoom = true;
    goRoomLadiesBtn->SetActive(true);
    if (!IsClubRoom(room)) {
        const bool isOwn = room->id == ChatStaticData.createdRoomId;
        goEditRoomBtn->SetActive(isOwn);
        goDeleteRoomBtn->SetActive(isOwn);
        goRoomInfoBtn->SetActive(!isOwn);
        goLeaveRoomBtn->SetActive(!isOwn && !room->IsParty());
    }
    // Exactly one of the pair is shown, according to the room's present state.
    goUnmuteRoomBtn->SetActive(room->isMuted);
    goMuteRoomBtn->SetActive(!room->isMuted);
}

void ChatOptionsMenu::ShowMemberActions(const ChatRoomMemberData& record, const ChatMemberOptions& options) {
    goPromoteToModBtn->SetActive(options.canBePromotedToModerator);
    goDemoteModBtn->SetActive(options.canBeDemotedToMember);
    // Without the right to mute, both buttons stay hidden as the reset left them, so this must run
    // after `OpenAt`.
    if (options.canBeMuted) {
        goUnmuteBtn->SetActive(record.isMuted);
        goMuteBtn->SetActive(!record.isMuted);
    }
}

void ChatOptionsMenu::OpenRoomMemberOptions(ChatRoomMemberView& targetMemberView) {
    member = targetMemberView.Member();
    if (!member) return;
    userData = member->userData;
    OpenAt(targetMemberView.OptionsAnchor());
    txtLadyName->SetText(userData->name);
    isRoom = true;
    // A row of the ban or mute list has no options of its own, and offers none.
    const ChatMemberOptions options = member->OptionsOrNone();
    goProfileBtn->SetActive(true);
    goMessageBtn->SetActive(options.canOpenPrivateConversation);
    // In a club room the menu ends with profile and message; moderation is for other rooms.
    const ChatRoomPtr room = ChatStaticData.currentlySelectedRoomData;
    if (IsClubRoom(room)) return;
    goBanBtn->SetActive(options.canBeBanned);
    ShowMemberActions(*member, options);
    // Comes after the general rules on purpose, since it takes back what they may have shown.
    // Demote and unmute are not touched and keep following the member's options.
    if (room && room->IsParty()) {
        goPromoteToModBtn->SetActive(false);
        goMuteBtn->SetActive(false);
        goBanBtn->SetActive(false);
    }
}

// The author is looked up afresh at every opening: the lists change with every room and every member refresh.
void ChatOptionsMenu::OpenChatItemOptions(ChatMessageCellView& chatMessageView) {
    messageData = chatMessageView.Data;
    if (!messageData) return;
    userData = messageData->user;
    OpenAt(chatMessageView.node);
    txtLadyName->SetText(userData->name);
    isChat = true;
    goProfileBtn->SetActive(true);
    goMessageBtn->SetActive(true);
    const ChatRoomPtr room = ChatStaticData.currentlySelectedRoomData;
    // currentlySelectedRoomData alone does not tell that a room is open, so the state is tested
    // too. Outside a room, and in a club room, the author gets profile and message only.
    if (ChatStaticData.currentState != ChatStaticDataStore::ChatState::Room || IsClubRoom(room)) return;
    currentChatRoomMemberData = Window().roomView->GetAnyChatRoomMemberData(userData->id);
    // An author who is in none of the member lists cannot be moderated, so no further buttons are
    // shown.
    if (!currentChatRoomMemberData) return;
    // A copy, so that the changes below for a banned lady do not reach the shared member record.
    ChatRoomMemberData record = *currentChatRoomMemberData;
    ChatMemberOptions options = record.OptionsOrNone();
    // A banned lady's own options no longer decide anything: they are replaced by fresh ones, in
    // which canBeBanned is taken from the viewer's permission to ban. Unknown permissions count as
    // default ones.
    if (record.isBanned) {
        record.roomPermissions = ChatMemberPermissions(0);
        options = ChatMemberOptions{};
        options.canBeBanned = ChatStaticData.currentLadyPermissions.value_or(ChatMemberPermissions{}).ban;
    }
    ShowMemberActions(record, options);
    // One right covers both directions, and the record picks the button: a banned lady gets unban,
    // any other gets ban.
    if (options.canBeBanned) {
        goUnbanBtn->SetActive(record.isBanned);
        goBanBtn->SetActive(!record.isBanned);
    }
}

void ChatOptionsMenu::OnClickOpenProfile() {
    if (userData) Window().OnClickOpenUserProfile(userData->id);
}

void ChatOptionsMenu::OnClickMessage() {
    if (userData) Window().OnClickStartPersonalConversationWithLady(*userData, false);
}

void ChatOptionsMenu::OnClickInviteToParty() {
    if (userData) ChatController::instance->OnClickInviteToParty(userData->id);
}

void ChatOptionsMenu::OnClickBan() {
    if (userData) ChatController::instance->OnClickBanMember(*userData);
}

void ChatOptionsMenu::OnClickUnban() {
    if (userData) ChatController::instance->OnClickUnbanMember(userData->id);
}

void ChatOptionsMenu::OnClickMuteLady() {
    // The same button serves two purposes: in a conversation it ignores the other lady through the
    // window, elsewhere it mutes the member through the controller.
    if (isConversation) return Window().OnClickIgnoreUser(conversation);
    if (userData) ChatController::instance->OnClickMuteMember(*userData);
}

void ChatOptionsMenu::OnClickUnmuteLady() {
    // A conversation has no counterpart to ignoring here, so the call does nothing there.
    if (isConversation || !userData) return;
    ChatController::instance->OnClickUnmuteMember(userData->id);
}

void ChatOptionsMenu::OnClickMuteRoom() {
    // The room is not passed on, and the flag keeps the call from running for a menu opened on a
    // conversation or a message.
    if (isRoom) ChatController::instance->OnClickMuteRoom();
}

void ChatOptionsMenu::OnClickUnmuteRoom() {
    if (isRoom) ChatController::instance->OnClickUnmuteRoom();
}

void ChatOptionsMenu::OnClickPromoteToMod() {
    if (userData) ChatController::instance->OnClickPromoteToModerator(*userData);
}

void ChatOptionsMenu::OnClickDemoteFromMod() {
    if (userData) ChatController::instance->OnClickDemoteToMember(*userData);
}

void ChatOptionsMenu::OnClickReportAbuse() {
    // Reports are made about a conversation, so this does nothing for a menu opened elsewhere.
    if (isConversation) Window().OnClickReportUser(conversation);
}

void ChatOptionsMenu::OnClickDeleteConvo() {
    if (isConversation) Window().OnClickDeletePersonalChat(conversation);
}

void ChatOptionsMenu::OnClickOpenRoomInfo() {
    Window().OnClickOpenRoomInfoPopup();
}

void ChatOptionsMenu::OnClickShowRoomLadies() {
    // Takes the same path as a tap on the title in the chat's header.
    Window().OnRoomHeaderTitleClicked();
}

void ChatOptionsMenu::OnClickLeaveRoom() {
    Window().OnClickLeaveRoom();
}

void ChatOptionsMenu::OnClickOpenRoomEdit() {
    Window().OnClickOpenEditRoomPopup();
}

void ChatOptionsMenu::OnClickDeleteRoom() {
    Window().OnClickOpenDeleteRoomPopup();
}

} // namespace velmora
