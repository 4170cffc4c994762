#pragma once

#include "social/mailbox/MessageItem.h"

namespace velmora {

class ItemThumbView;
class MessageRewards;
class PictureView;

/// A notice from the game: its text by its kind, what it paid, the items or the offer that were won.
class NotificationMessageItem : public MessageItem {
public:
    void Populate(const MessageData& data, MessagesController* panel);
    void OnNotificationMessageClick();

private:
    void OnCreate() override;
    void PopulateMessage() override;
    float ExtraHeight() const override;
    void UpdateRewardThumbs();
    void UpdateSpecialRewardImage();
    bool OpensLink() const;

    PIECE(Button, button);
    PIECE(Button, btnOptions);
    PIECE(PictureView, avatarHandler);
    PIECE(Label, txtPlayerName);
    PIECE(MessageRewards, rewardsParent);
    PIECE(Node, goRewardThumbsGroup);
    PIECE(Node, goRewardThumbsRowTwo);
    PIECES(ItemThumbView, itemThumbViews);
    PIECE(Node, goSpecialReward);
    PIECE(PictureView, imageSpecialReward);
};

} // namespace velmora
