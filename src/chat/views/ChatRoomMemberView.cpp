/*
 * Shows one room member in a list row and offers the button that fits her status. The handlers are
 * connected once and read memberData when clicked, so BindData can give the same row to another
 * member without connecting them again.
 */
#include "chat/views/ChatRoomMemberView.h"

#include "base/Strings.h"
#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatRoomView.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(ChatRoomMemberView);

void ChatRoomMemberView::OnCreate() {
    options->onClick.Connect(this, [this] {
        if (roomViewController && memberData) roomViewController->OpenRoomMemberOptionsMenu(*this);
    });
    removeMute->onClick.Connect(this, [this] {
        if (memberData) ChatController::instance->OnClickUnmuteMember(memberData->userData->id);
    });
    removeBan->onClick.Connect(this, [this] {
        if (memberData) ChatController::instance->OnClickUnbanMember(memberData->userData->id);
    });
}

void ChatRoomMemberView::BindData(const ChatRoomMemberPtr& member) {
    memberData = member;
    // A status matches at most one of these tests, so no more than one button shows: options for a
    // member, unmute or unban for a listed lady.
    options->SetActive(member->status == ChatRoomMemberData::Member);
    removeMute->SetActive(member->status == ChatRoomMemberData::MuteListed);
    removeBan->SetActive(member->status == ChatRoomMemberData::BanListed);
    const bool isPlayer = member->userData->id == ChatStaticDataStore::OwnId();
    txtMemberName->SetColor(isPlayer ? HighlightedColor : NormalColor);
    // Names can carry the HTML entity for a space, which the label would otherwise spell out.
    txtMemberName->SetText(Replace(member->userData->name, "&nbsp;", " "));
    rawAvatar->Load(member->userData->avatarUrl);
}

} // namespace velmora
