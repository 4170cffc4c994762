#pragma once

#include "base/Callback.h"
#include "core/state/records/Price.h"

namespace velmora {

/// Runs `pay` if the player has the money, and otherwise offers a top-up. Missing emeralds are offered for as many
/// diamonds, and `pay` runs if she accepts. Nothing is deducted: that is for the server.
void PayOrTopUp(Price price, Action pay);

/// The questions before gems are spent, for a screen on which the player may tick "don't ask again".
/// Her choice lasts as long as this object, which is a member of the screen.
class SpendingPrompt : public Tracked {
public:
    /// `PayOrTopUp`, with the two questions below.
    void Pay(Price price, Action pay);

    /// Asks whether to spend the diamonds, without looking at her balance. What is free is not asked about.
    void ConfirmDiamonds(int amount, Action pay);
    /// Offers to make up for missing emeralds with diamonds. Once she has declined to be asked, the server settles it.
    void CompleteEmeralds(int amount, Action pay);

    bool shouldDiamondsConfirmationShow = true;
    bool shouldEmeraldsConfirmationShow = true;

private:
    Action PayAndRemember(Action pay, bool SpendingPrompt::* shouldShow);
};

} // namespace velmora
