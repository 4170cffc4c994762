#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/Price.h"

namespace velmora {

/// The symbols of a reel strip, by index; the server numbers them from 1 and calls the last one "joker".
inline constexpr int kSlotSymbolCount = 6;
inline constexpr int kSlotJoker = kSlotSymbolCount - 1;
/// The rows of the machine, top to bottom; the middle one always plays.
inline constexpr int kSlotRows = 3;
inline constexpr int kSlotColumns = 5;

/// How long a bought top or bottom row still plays.
struct ExtraRowTime {
    bool unlimited = false;
    double seconds = 0;
};

/// The state of the machine, as every "event/slot/get/data" answer gives it.
struct SlotMachineData {
    int coins = 0;
    std::string jokersLeft;
    int freeSpins = 0;
    Price freeSpinPrice;
    int diamondSpinPrice = 0;
    /// The top and bottom rows, when they play.
    std::optional<ExtraRowTime> extraRow1;
    std::optional<ExtraRowTime> extraRow3;
    double freeSpinRechargeTime = 0;
    /// Absent in the answer: the hearts' notification is left as it was.
    bool hasFreeSpinInterval = false;
    /// Seconds until the next heart, while one recharges.
    std::optional<double> nextHeartIn;
    /// Wins so far and wins in all, for each claw box.
    std::vector<std::pair<int, int>> boxProgress;
    bool isCompleted = false;
    std::string completedText;

    static SlotMachineData Parse(const Json& answer);
};

/// One row of a spin: what it stopped on and what it won.
struct SpinRowData {
    /// Coins, or "free_spin" for a heart.
    std::string reward = "0";
    std::array<int, kSlotColumns> spinData = {0, 1, 2, 3, 4};
    std::vector<int> winData;

    bool HasWon() const { return !winData.empty(); }
    bool WinsHeart() const { return reward == "free_spin"; }
    /// The columns that blink: those that show a winning symbol or the joker.
    std::vector<int> WinningColumns() const;
};

struct SpinAnswer {
    std::array<SpinRowData, kSlotRows> rows;
    std::optional<int> spinsLeft;
    std::optional<double> freeSpinInterval;

    /// Reads what can be read; an answer that is not an object leaves every row at its defaults.
    static SpinAnswer Parse(const Json& answer);
};

/// The symbol index that a server's symbol names: "1" to "6", or "joker".
int SymbolIndexOf(const Json& symbol);

/// One packet of the buy popup.
struct BuyBubbleData {
    Price price;
    /// Jokers, or hours, or "unlimited".
    std::string amount;

    static std::vector<BuyBubbleData> ParseList(const Json& answer);
};

/// What one symbol pays for three, four and five in a row: coins, or "free_spin".
using PayTableRow = std::array<std::string, 3>;

struct PayTableData {
    /// Seconds left of the doubled coins, while they run.
    std::optional<double> multiplierTimeLeft;
    std::vector<PayTableRow> rows;

    static PayTableData Parse(const Json& answer);
};

namespace SlotRules {

/// Seconds until all five hearts are there, counted from the heart that is recharging now.
double SecondsUntilHeartsFull(double nextHeartIn, double rechargeTime, int hearts);

} // namespace SlotRules
} // namespace velmora
