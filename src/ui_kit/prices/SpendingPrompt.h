#pragma once

#include "base/Callback.h"
#include "core/state/records/Price.h"

namespace velmora {

/// The currencies whose balance a screen looks at before it pays. A price in a currency that it does not test is paid
/// at once, and the server alone refuses it.
enum class Tests : unsigned {
    Nothing = 0,
    Dollars = 1 << 0,
    Emeralds = 1 << 1,
    Diamonds = 1 << 2,
    Gems = Emeralds | Diamonds,
    EveryCurrency = Dollars | Gems,
};

constexpr Tests operator|(Tests a, Tests b) {
    return Tests(unsigned(a) | unsigned(b));
}

/// Whether `tests` looks at the balance of `currency` before paying; an emerald price that diamonds may complete counts
/// as emeralds. Resources other than the three currencies are always looked at.
bool IsTested(Tests tests, Resource currency);

/// Runs `pay` if the player has the money, or if `tests` leaves the price's currency to the server, and otherwise
/// offers a top-up. Missing emeralds are offered for as many diamonds, and `pay` runs if she accepts. Nothing is
/// deducted: that is for the server.
void PayOrTopUp(Price price, Tests tests, Action pay);

/// The questions before gems are spent, for a screen on which the player may tick "don't ask again".
/// Her choice lasts as long as this object, which is a member of the screen.
class SpendingPrompt : public Tracked {
public:
    /// `PayOrTopUp`, with the two questions below. A price in a currency that `tests` leaves out is paid at once.
    void Pay(Price price, Tests tests, Action pay);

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
