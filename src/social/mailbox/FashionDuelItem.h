#pragma once

#include "social/mailbox/MessageItem.h"

namespace velmora {

class MessageRewards;

/// An arena duel's report: won, drawn or lost, against whom, and what it paid.
class FashionDuelItem : public MessageItem {
public:
    void Populate(const MessageData& data, MessagesController* panel);

private:
    void PopulateMessage() override;
    float ExtraHeight() const override;
    void PopulateResultMessage();

    PIECE(Label, txtPlayerName);
    void ShowResultIcon(Node* shown);

    /// The result's icons; one shows at a time.
    PIECE(Node, wonIconSprite);
    PIECE(Node, lossIconSprite);
    PIECE(Node, drawIconSprite);
    PIECE(Label, txtRewards);
    PIECE(MessageRewards, rewardsLayoutGroup);
};

} // namespace velmora
