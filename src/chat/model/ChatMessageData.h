#pragma once

#include <memory>
#include <string>

#include "base/Dates.h"
#include "chat/model/ChatUserData.h"

namespace velmora {
namespace ChatScroll {

/// What the message list shows of a message.
class IChatMessageData {
public:
    virtual ~IChatMessageData() = default;
    virtual const ChatUserPtr& UserData() const = 0;
    virtual const std::string& MessageText() const = 0;
};

} // namespace ChatScroll

/// One line of a room or a conversation.
struct ChatMessageData : ChatScroll::IChatMessageData {
    enum class ChatMessageType { Sent = 0, Received = 1 };

    const ChatUserPtr& UserData() const override { return user; }
    const std::string& MessageText() const override { return text; }

    DateTime time{};
    ChatUserPtr user;
    std::string text;
    ChatMessageType Type = ChatMessageType::Received;
    float Height = 0;
    float TopPadding = 0;
    float BottomPadding = 0;
};

using ChatMessagePtr = std::shared_ptr<ChatMessageData>;

} // namespace velmora
