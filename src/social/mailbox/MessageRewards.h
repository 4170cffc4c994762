#pragma once

#include "engine/ui/Label.h"
#include "social/mailbox/MessageData.h"

namespace velmora {

/// The row of amounts that a message pays: dollars, experience, emeralds, diamonds and season-pass keys.
class MessageRewards : public Component {
public:
    /// A notice shows a reward of 0 too, save for keys; a duel or a club message only what is above 0.
    void Show(const MessageData& data, bool showsZero);
    void Hide();

private:
    void ShowAmount(Node* object, Label* label, int amount, int least);

    OPTIONAL_PIECE(Node, goDollars);
    OPTIONAL_PIECE(Label, txtDollarsAmount);
    OPTIONAL_PIECE(Node, goExperience);
    OPTIONAL_PIECE(Label, txtExpAmount);
    OPTIONAL_PIECE(Node, goEmeralds);
    OPTIONAL_PIECE(Label, txtEmeraldsAmount);
    OPTIONAL_PIECE(Node, goDiamonds);
    OPTIONAL_PIECE(Label, txtDiamondsAmount);
    OPTIONAL_PIECE(Node, goBattlePassKeys);
    OPTIONAL_PIECE(Label, txtBattlePassKeysAmount);
};

} // namespace velmora
