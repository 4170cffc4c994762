#pragma once

#include <string>

#include "base/Dates.h"

namespace velmora {

/// One message of a party's chat, measured once before it is listed.
struct PartyChatMessageData {
    float dataCellHeight = 0;
    std::string id;
    std::string ladyId;
    std::string playerId;
    bool isMe = false;   ///< Her own lady wrote it.
    bool isHost = false; ///< The party's host wrote it.
    DateTime time{};
    std::string ladyName;
    std::string avatarUrl; ///< Empty when the message has no avatar.
    std::string message;
};

} // namespace velmora
