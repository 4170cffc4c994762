#pragma once

#include "social/mailbox/MessageItem.h"

namespace velmora {

class PictureView;

/// A personal message received or sent: her name and face, the text and its age. A press reads it in full.
class PersonalMessageItem : public MessageItem {
public:
    void Populate(const MessageData& data, MessagesController* panel);
    void MarkAsViewed();
    /// What the list shows as its age.
    std::string TimeText() const { return txtTime->Text(); }

private:
    void OnCreate() override;
    void PopulateMessage() override;

    PIECE(Button, button);
    PIECE(Button, btnOptions);
    PIECE(PictureView, avatar);
    PIECE(Label, txtPlayerName);
};

} // namespace velmora
