/*
 * Fills a message's row of rewards: one threshold decides which amounts appear, and an amount
 * below it hides its whole piece.
 */
#include "social/mailbox/MessageRewards.h"

#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(MessageRewards);

void MessageRewards::Show(const MessageData& data, bool showsZero) {
    node->SetActive(true);
    const int least = showsZero ? 0 : 1;
    ShowAmount(goDollars.Get(), txtDollarsAmount.Get(), data.dollarsAmount, least);
    ShowAmount(goExperience.Get(), txtExpAmount.Get(), data.expAmount, least);
    ShowAmount(goEmeralds.Get(), txtEmeraldsAmount.Get(), data.emeraldsAmount, least);
    // Without showsZero the amount becomes -1, which is below the least of 1, so the piece is
    // hidden.
    ShowAmount(goDiamonds.Get(), txtDiamondsAmount.Get(), showsZero ? data.creditsAmount : -1, least);
    // Keys need at least 1 in both modes, so a notice with 0 keys hides them.
    ShowAmount(goBattlePassKeys.Get(), txtBattlePassKeysAmount.Get(), showsZero ? data.battlePassKeysAmount : -1, 1);
}

void MessageRewards::Hide() {
    node->SetActive(false);
}

void MessageRewards::ShowAmount(Node* object, Label* label, int amount, int least) {
    if (!object) return;
    object->SetActive(amount >= least);
    if (label && amount >= least) label->SetText(Utilities::FormatNumbers(amount, true, false));
}

} // namespace velmora
