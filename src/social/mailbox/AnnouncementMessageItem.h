#pragma once

#include "social/mailbox/MessageItem.h"

namespace velmora {

class PictureView;

/// An announcement: its title, its first picture and its age. A press reads it in full.
class AnnouncementMessageItem : public MessageItem {
public:
    void Populate(const MessageData& data, MessagesController* panel, bool isDummy);
    std::string TimeText() const { return txtTime->Text(); }
    bool HasPicture() const { return !messageData.announcementImagesUrls.empty(); }
    const std::string& PictureUrl() const { return messageData.announcementImagesUrls.front(); }

private:
    void OnCreate() override;
    void PopulateMessage() override;
    float ExtraHeight() const override;

    PIECE(Button, button);
    PIECE(Label, txtTitle);
    PIECE(PictureView, announcementImageHandler);
    /// The picture's height over the cell's width.
    PROPERTY(float, pictureAspect, 0.5f);
};

} // namespace velmora
