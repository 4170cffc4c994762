#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "social/mailbox/MessageData.h"

namespace velmora {

class MessagesController;

/// What the five cells of the mailbox share: the record, the panel, the age of the message and its new sign.
class MessageItem : public CellView {
public:
    MessageData messageData;
    Ref<MessagesController> messagesController;

    /// Fills the cell without asking for any picture, and tells how tall it is then.
    float MeasureHeight(const MessageData& data, MessagesController* panel);

protected:
    void Bind(const MessageData& data, MessagesController* panel);
    /// A sent message never shows the new sign.
    void SetNewSign();
    std::string Age() const;
    /// Fills the text, and what grows with it, for the record.
    virtual void PopulateMessage() {}
    /// The height of what is shown besides the text and the framing.
    virtual float ExtraHeight() const { return 0; }

    /// What stands around the text: the header, the margins.
    PROPERTY(float, framing, 120);
    bool IsDummy = false;

    PIECE(Label, txtTime);
    OPTIONAL_PIECE(Label, txtMessage);
    OPTIONAL_PIECE(Node, goNewCircle);
};

} // namespace velmora
