/*
 * Holds one chat message as plain values, which Parse fills from a server record.
 */
#pragma once

#include <string>

#include "base/Dates.h"
#include "base/Json.h"

namespace velmora {

/// One message of the club's chat.
struct GuildChatMessageData {
    // Parse leaves this at 0, since no record key supplies it.
    float dataCellHeight = 0;
    std::string id;
    std::string ladyId;
    std::string playerId;
    bool isMe = false;
    DateTime time{};
    std::string ladyName;
    std::string avatarUrl;
    std::string message;

    static GuildChatMessageData Parse(const Json& record);
};

} // namespace velmora
