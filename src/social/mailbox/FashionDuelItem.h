#pragma once

#include "social/mailbox/MessageItem.h"

namespace velmora {

class MessageRewards;

/// An arena duel's report: won, drawn or lost, against whom, and what it paid; a lady who duelled her can be
/// challenged again, and any duel leads to the arena.
class FashionDuelItem : public MessageItem {
public:
    void Populate(const MessageData& data, MessagesController* panel);
    /// Only another player's lady can be challenged by name; the game's own opponents come as the arena picks them.
    static bool CanChallenge(const MessageData& data);

private:
    void OnCreate() override;
    void ShowActions();
    void Act(void (MessagesController::*action)());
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
    PIECE(Node, goDuelActions);
    PIECE(Button, btnChallenge);
    PIECE(Button, btnPreviewDuel);
};

} // namespace velmora
