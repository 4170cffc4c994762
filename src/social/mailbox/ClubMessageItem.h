#pragma once

#include "engine/ui/graphics/Box.h"
#include "social/mailbox/MessageItem.h"

namespace velmora {

class MessageRewards;
class PictureView;

/// A club message: from a lady, an invitation or an application, or a notice of the game with its badge.
class ClubMessageItem : public MessageItem {
public:
    static constexpr size_t MaxSubstringLength = 15000;

    void Populate(const MessageData& data, MessagesController* panel);
    void DummyPopulate(const MessageData& data);
    void OpenLadyProfile();

private:
    void OnCreate() override;
    void PopulateMessage() override;
    float ExtraHeight() const override;

    PIECE(Button, btnOptions);
    PIECE(Button, btnAvatar);
    PIECE(PictureView, avatarHandler);
    PIECE(Label, txtPlayerName);
    PIECE(Node, goAdminBadge);
    PIECE(MessageRewards, rewardsParent);
    PIECE(Node, goAdminBackground);
    std::vector<Ref<Node>> goMessageSubstrings;
    bool shouldShowAdminBadge = false;
    /// A fashion show's notice carries a reward row below its text.
    PROPERTY(float, fashionShowExtraHeight, 50);
};

} // namespace velmora
