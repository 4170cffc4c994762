/*
 * Holds the two ways to fill a mailbox cell, Bind for showing it and MeasureHeight for sizing it.
 */
#include "social/mailbox/MessageItem.h"

#include "social/mailbox/MessagesController.h"

namespace velmora {

void MessageItem::Bind(const MessageData& data, MessagesController* panel) {
    messageData = data;
    messagesController = panel;
    SetNewSign();
    txtTime->SetText(Age());
}

void MessageItem::SetNewSign() {
    if (!goNewCircle) return;
    goNewCircle->SetActive(messageData.isNew && messageData.type != MessageData::MessageType::Outbox);
}

std::string MessageItem::Age() const {
    return MessageAge(messageData, messagesController ? messagesController->ServerTime : 0);
}

// Runs the same virtual PopulateMessage as a real fill, and does so before ExtraHeight, which
// reads what that left shown: 120 of framing, 60 of text and 82 of buttons make 262.
float MessageItem::MeasureHeight(const MessageData& data, MessagesController* panel) {
    messageData = data;
    messagesController = panel;
    IsDummy = true;
    PopulateMessage();
    IsDummy = false;
    return framing + (txtMessage ? txtMessage->PreferredHeight() : 0) + ExtraHeight();
}

} // namespace velmora
