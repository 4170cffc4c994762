/*
 * Builds a chat message from one server record, passing the name and the text through PlayerText.
 */
#include "guilds/records/GuildChatMessageData.h"

#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"

namespace velmora {

GuildChatMessageData GuildChatMessageData::Parse(const Json& record) {
    GuildChatMessageData data;
    data.id = record.TryGetString("id");
    data.ladyId = record.TryGetString("lady_id");
    data.playerId = record.TryGetString("player_id");
    data.ladyName = PlayerText(record["lady_name"]);
    data.message = PlayerText(record["message"]);
    ReadIfPresent(record, "avatar", data.avatarUrl);
    // The player's id is a number and the record's is text, so they are compared as text.
    data.isMe = data.ladyId == std::to_string(PlayerData.lady_id);
    // A time in another format becomes kMinDateTime, and the message is kept.
    data.time = ParseExactDateTime(record.TryGetString("created_on_formatted"), "%F %T").value_or(kMinDateTime);
    return data;
}

} // namespace velmora
