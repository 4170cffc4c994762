/*
 * Shows a personal message in a list cell and passes its presses to the MessagesController, either
 * to open the message or to show its options. Both presses do nothing while no controller is
 * bound.
 */
#include "social/mailbox/PersonalMessageItem.h"

#include "social/mailbox/MessagesController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(PersonalMessageItem);

void PersonalMessageItem::OnCreate() {
    button->onClick.Connect(this, [this] {
        if (messagesController) messagesController->OpenPersonalMessage(this);
    });
    btnOptions->onClick.Connect(this, [this] {
        if (messagesController) messagesController->OnOptionsMenuClick(messageData, btnOptions->node);
    });
}

void PersonalMessageItem::Populate(const MessageData& data, MessagesController* panel) {
    Bind(data, panel);
    txtPlayerName->SetText(data.ladyName);
    PopulateMessage();
    avatar->Load(data.avatar);
}

void PersonalMessageItem::PopulateMessage() {
    txtMessage->SetText(messageData.message);
}

void PersonalMessageItem::MarkAsViewed() {
    // The flag is cleared before SetNewSign, which takes no argument and goes by the item's own
    // state.
    messageData.isNew = false;
    if (messagesController) messagesController->MarkAsViewed(messageData.id);
    SetNewSign();
}

} // namespace velmora
