/*
 * Fills the rows of the chat and the log and computes their heights. Measure and Populate must put
 * the same text into the same label, or a row's height would not fit its content. Measuring
 * overwrites that label, so it belongs on an item kept for the purpose, not on a visible row.
 */
#include "guilds/board/GuildChatItems.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/text/RichText.h"
#include "guilds/records/ClubDates.h"

namespace velmora {

REGISTER_COMPONENT(GuildChatMessageItem);
REGISTER_COMPONENT(GuildChatLogItem);

std::string MessageTime(DateTime time, DateTime localNow) {
    // Calendar days are compared, not 24 hours: a message of 23:59 read at 00:01 already gets its
    // date. Both times must be in the same time zone.
    const bool isOlder = std::chrono::floor<std::chrono::days>(localNow) > std::chrono::floor<std::chrono::days>(time);
    return FormatDateTime(time, isOlder ? "%d.%m.%y %H:%M" : "%H:%M");
}

void GuildChatMessageItem::Populate(const GuildChatMessageData& record) {
    goOwn->SetActive(record.isMe);
    goOther->SetActive(!record.isMe);
    const std::string time =
        MessageTime(record.time, Utilities::UnixToDateTime(Utilities::GetTimePassedSinceEpochUtcToLocalNow()));
    if (record.isMe) {
        txtOwnMessage->SetText(record.message);
        txtOwnTime->SetText(time);
        return;
    }
    txtNickname->SetText(record.ladyName);
    txtMessage->SetText(record.message);
    txtTime->SetText(time);
    // A row that is reused for another message drops the portrait that comes for the one before.
    avatar->node->SetActive(!record.avatarUrl.empty());
    if (!record.avatarUrl.empty()) avatar->Load(record.avatarUrl);
}

float GuildChatMessageItem::Measure(const GuildChatMessageData& record) {
    // Own and other messages have separate labels, so the one that will show the text is measured.
    // A text 40 high gives a row of 136 with the default extra height.
    Label& label = record.isMe ? *txtOwnMessage : *txtMessage;
    label.SetText(record.message);
    return label.PreferredHeight(textWidth) + extraHeight;
}

std::string GuildChatLogItem::LineOf(const GuildLogData& record) {
    const std::string stamp = "<color=\"#757575\">[" + FormatDateTime(record.time, "%H:%M") + "]</color>";
    // The log's text is the server's and the ladies', never markup.
    const std::string text = EscapeMarkup(record.log);
    // In right-to-left languages the stamp follows the text in the string.
    return Translation::isRTL ? text + " " + stamp : stamp + " " + text;
}

void GuildChatLogItem::Populate(const GuildLogData& record) {
    const bool isSeparator = record.IsDaySeparator();
    goDate->SetActive(isSeparator);
    goLog->SetActive(!isSeparator);
    if (isSeparator) return txtDate->SetText(DaySeparator(record.time));
    txtLog->SetText(LineOf(record));
}

float GuildChatLogItem::Measure(const GuildLogData& record) {
    // A separator has a fixed height, so its date is not laid out.
    if (record.IsDaySeparator()) return separatorHeight;
    txtLog->SetText(LineOf(record));
    return txtLog->PreferredHeight(textWidth) + extraHeight;
}

} // namespace velmora
