/*
 * Fills a chat cell from one message, on her own side or the other lady's, and works out how high
 * the cell must be for it. Name, time and text go only to the side that is shown, while the hidden
 * side keeps what it had. Measuring writes into the same label that showing uses, so a cell that
 * was measured needs Populate before it is shown.
 */
#include "party/running/views/PartyChatMessageItem.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyChatMessageItem);

void PartyChatMessageItem::OnCreate() {
    btnAvatar->onClick.Connect(this, &PartyChatMessageItem::OnAvatarClick);
}

std::string PartyChatMessageItem::MessageTime(DateTime moment, DateTime localNow) {
    // Calendar days count, not hours: a message of 23:59 looked at two minutes later already gets
    // its date.
    const bool isOlder =
        std::chrono::floor<std::chrono::days>(localNow) > std::chrono::floor<std::chrono::days>(moment);
    return FormatDateTime(moment, isOlder ? "%d.%m.%y %H:%M" : "%H:%M");
}

void PartyChatMessageItem::Populate(const PartyChatMessageData& data) {
    playerId = data.playerId;
    goOwn->SetActive(data.isMe);
    goOther->SetActive(!data.isMe);
    const std::string shownTime =
        MessageTime(data.time, Utilities::UnixToDateTime(Utilities::GetTimePassedSinceEpochUtcToLocalNow()));
    if (data.isMe) {
        txtOwnName->SetText(Translate("Hud_Chat_Me"));
        txtOwnMessage->SetText(data.message);
        txtOwnTime->SetText(shownTime);
        return;
    }
    nickname->SetText(data.ladyName);
    nickname->SetColor(data.isHost ? HostColor : DefaultColor);
    text->SetText(data.message);
    time->SetText(shownTime);
    // Only the picture of the message shown now can appear, however late an earlier one comes.
    avatar->Load(data.avatarUrl);
}

float PartyChatMessageItem::Measure(const PartyChatMessageData& data) {
    Label& label = TextOf(data.isMe);
    label.SetText(data.message);
    return label.PreferredHeight(textWidth) + extraHeight;
}

void PartyChatMessageItem::OnAvatarClick() {
    // Without a player id the click does nothing.
    if (!playerId.empty()) GUIManager::instance->OpenProfileByPlayerId(playerId);
}

} // namespace velmora
