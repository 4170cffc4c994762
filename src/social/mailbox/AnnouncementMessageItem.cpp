/*
 * Fills and measures an announcement's cell: both passes share PopulateMessage, which sets the
 * title and shows or hides the picture's node, while the load is left to Populate, so a cell can
 * be measured without one.
 */
#include "social/mailbox/AnnouncementMessageItem.h"

#include "social/mailbox/MessagesController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(AnnouncementMessageItem);

void AnnouncementMessageItem::OnCreate() {
    button->onClick.Connect(this, [this] {
        if (messagesController) messagesController->OpenAnnouncement(this);
    });
}

void AnnouncementMessageItem::Populate(const MessageData& data, MessagesController* panel, bool isDummy) {
    Bind(data, panel);
    IsDummy = isDummy;
    PopulateMessage();
    // PictureUrl takes the front of the list, so HasPicture has to be tested first.
    if (HasPicture() && !isDummy) announcementImageHandler->Load(PictureUrl());
}

void AnnouncementMessageItem::PopulateMessage() {
    txtTitle->SetText(messageData.title);
    announcementImageHandler->node->SetActive(HasPicture());
    if (!HasPicture()) announcementImageHandler->Clear();
}

float AnnouncementMessageItem::ExtraHeight() const {
    return HasPicture() ? announcementImageHandler->node->Height() : 0;
}

} // namespace velmora
