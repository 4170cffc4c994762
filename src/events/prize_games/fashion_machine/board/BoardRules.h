#pragma once

#include <array>
#include <vector>

#include "core/state/records/Price.h"

namespace velmora {

/// The board's shape: 5 × 5 cells, a reel above each column. A cell's index is column + 5 × row.
inline constexpr int gridSize = 5;
inline constexpr int cellCount = gridSize * gridSize;

/// Reel values that are not numbers.
inline constexpr int miniJokerValue = -1;
inline constexpr int superJokerValue = -2;

/// The spin kinds, as both machines post them in "type".
inline constexpr char kFreeSpin[] = "1";
inline constexpr char kDollarSpin[] = "2";
inline constexpr char kEnergySpin[] = "3";
inline constexpr char kDiamondSpin[] = "4";

/// What each paid spin costs: the carnival's machine reads its prices from the game, the party's food step has its own.
struct SpinPrices {
    int dollars = 0;
    int energy = 0;
    int diamonds = 0;
};

/// How a cell looks after a highlight pass.
enum class CellLook {
    Collected, ///< Left alone: it shows its picture.
    Plain,
    Marked,   ///< Its reel shows its number: the steady marked colour.
    Blinking, ///< A joker covers it.
};

/// Which cells the reels let the player collect. Jokers come first, so a cell that matches its own reel's number
/// shows the steady colour even where a joker covers it too. Which cell really may be collected is the server's call.
std::array<CellLook, cellCount> HighlightCells(const std::array<int, cellCount>& cells, const std::vector<int>& reels);

/// The spin buttons on show: free spins hide the paid ones, and diamonds are always on offer otherwise.
struct SpinButtonsShown {
    bool free = false;
    bool dollars = false;
    bool energy = false;
    bool diamonds = false;
    bool operator==(const SpinButtonsShown&) const = default;
};
SpinButtonsShown ChooseSpinButtons(int freeSpins, int dollarSpins, int energySpins);

/// Whether a new game is offered with its price, rather than by the free button.
inline bool IsNewGamePaid(bool isNewGameFree, int price) {
    return !isNewGameFree && price != 0;
}

/// What a paid new game costs, in the currency that the board shows beside it: 1 dollars, 2 emeralds, 3 diamonds.
/// Any other code is taken for diamonds, as the board's default. Both machines pay it with `PayOrTopUp`, which weighs
/// it against her balance of that currency: weighing a price in dollars against her diamonds would tell a player who
/// has the dollars that she lacks diamonds, and keep from her a game that she can pay for.
Price NewGamePrice(int price, int currencyIndex);

} // namespace velmora
