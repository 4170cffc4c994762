/*
 * Draws one row of the rooms lists, either the title above the suggested rooms or a room with its
 * icon, name, member count and unread count. Populate first resets the row to one of these two
 * looks and then fills it, since a recycled row may have shown something else before. A click goes
 * to the chat window, which gets the row itself and can read roomData from it.
 */
#include "chat/views/ChatJoinedRoomView.h"

#include "base/Regex.h"
#include "base/Strings.h"
#include "chat/model/ChatStaticData.h"
#include "chat/net/ChatController.h"
#include "chat/views/ChatView.h"
#include "core/state/records/GuildLogoData.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"

namespace velmora {

REGISTER_COMPONENT(ChatJoinedRoomView);

namespace {

// The sprite's name within a logo part's address.
std::string LogoName(const Json& part) {
    // Static, so the pattern is compiled once and not for each row.
    static const Regex pattern(ChatJoinedRoomView::RegexGuildLogoPattern);
    const std::string url = part["url"].Text();
    const std::optional<RegexMatch> match = pattern.Find(url);
    // The name is the pattern's first group; an address that does not match gives an empty name.
    return match ? std::string((*match)[1]) : std::string();
}

} // namespace

void ChatJoinedRoomView::OnCreate() {
    button->onClick.Connect(this, [this] {
        ChatView* view = ChatController::instance ? ChatController::instance->GetChatView() : nullptr;
        // Tested at the click and not when connecting, because the same row shows different rooms
        // over time.
        if (view && roomData && roomData->cellViewType != ChatRoomData::RoomCellViewType::Title)
            view->OnClickOpenRoom(*this);
    });
}

void ChatJoinedRoomView::Populate(const ChatRoomPtr& room) {
    roomData = room;
    if (room->cellViewType == ChatRoomData::RoomCellViewType::Title) {
        node->name = "---Suggested Rooms Title---";
        // Returns early, since a title's data has nothing but its kind filled in.
        return SetSuggestedRoomsTitleActive(true);
    }
    // Has to come before LoadIcon, because it turns off all four icons and LoadIcon then turns one
    // on.
    SetSuggestedRoomsTitleActive(false);
    LoadIcon();
    node->name = room->title;
    SetNotifications(room->notificationsAmount);
    roomName->SetText(room->title);
    txtMembers->SetText("(" + std::to_string(room->usersInRoom) + ")");
}

void ChatJoinedRoomView::SetSuggestedRoomsTitleActive(bool isActive) {
    goSuggestedRoomsTitle->SetActive(isActive);
    goRow->SetActive(!isActive);
    button->SetInteractable(!isActive);
    SetIconActive(false, false, false, false);
}

void ChatJoinedRoomView::SetIconActive(bool defaultIcon, bool createdIcon, bool partyIcon, bool guildIcon) {
    goDefaultIcon->SetActive(defaultIcon);
    goCreatedIcon->SetActive(createdIcon);
    goPartyIcon->SetActive(partyIcon);
    smallGuildLogoFitter->SetActive(guildIcon);
}

// Shows one icon by the room's type, with a separate one for a default room that the player
// created. A type without a branch here leaves all icons off.
void ChatJoinedRoomView::LoadIcon() {
    using enum ChatRoomData::RoomType;
    if (roomData->type == Default) {
        const bool isOwn = roomData->creatorId == ChatStaticDataStore::OwnId();
        return SetIconActive(!isOwn, isOwn, false, false);
    }
    if (roomData->IsParty()) return SetIconActive(false, false, true, false);
    if (roomData->type == Guild) {
        SetIconActive(false, false, false, true);
        // LoadLogo reads the first two parts without a check, so both must be present.
        if (roomData->logo && roomData->logo->Size() >= 2) LoadLogo();
    }
}

void ChatJoinedRoomView::LoadLogo() {
    const Json& big = roomData->logo->Items()[0];
    const Json& small = roomData->logo->Items()[1];
    // Only the small part has an offset; a left or top that is not a number counts as 0.
    smallGuildLogoFitter->Show(
        GuildLogoData::FromText(LogoName(big)),
        GuildLogoData::FromText(LogoName(small), float(ParseDouble(small["left"].Text()).value_or(0)),
                                float(ParseDouble(small["top"].Text()).value_or(0))));
}

void ChatJoinedRoomView::SetNotifications(int amount) {
    notReadMessages->SetText(std::to_string(amount));
    // A muted room hides the icon even when its count is not zero.
    notificationIcon->SetActive(amount != 0 && !roomData->isMuted);
}

} // namespace velmora
