/*
 * Holds the board's rules as plain functions with no view or stored state: how each cell should
 * look for given reels, which spin buttons to offer, and what a new game costs. Callers pass in
 * the numbers and apply the result to their own views.
 */
#include "events/prize_games/fashion_machine/board/BoardRules.h"

namespace velmora {

std::array<CellLook, cellCount> HighlightCells(const std::array<int, cellCount>& cells, const std::vector<int>& reels) {
    std::array<CellLook, cellCount> looks{};
    for (int i = 0; i < cellCount; ++i) looks[i] = cells[i] == 0 ? CellLook::Collected : CellLook::Plain;
    // A reel that is missing reads as 0, which is neither a joker nor a number, so a short or
    // empty list marks nothing.
    const auto reelOf = [&reels](int column) { return column < static_cast<int>(reels.size()) ? reels[column] : 0; };
    const auto markColumn = [&](int column, CellLook look, int onlyValue) {
        // Steps down one column: column 2 visits cells 2, 7, 12, 17 and 22. An onlyValue of 0 lets
        // every uncollected cell through.
        for (int index = column; index < cellCount; index += gridSize) {
            if (cells[index] == 0 || (onlyValue != 0 && cells[index] != onlyValue)) continue;
            looks[index] = look;
        }
    };
    for (int column = 0; column < gridSize; ++column)
        if (reelOf(column) == miniJokerValue) markColumn(column, CellLook::Blinking, 0);
    for (int column = 0; column < gridSize; ++column)
        if (reelOf(column) == superJokerValue)
            for (int each = 0; each < gridSize; ++each) markColumn(each, CellLook::Blinking, 0);
    // Last on purpose, as later passes overwrite earlier ones. With reels {7, -2, 0, 0, 0} all
    // uncollected cells blink, then those holding 7 in column 0 turn to Marked.
    for (int column = 0; column < gridSize; ++column)
        if (reelOf(column) > 0) markColumn(column, CellLook::Marked, reelOf(column));
    return looks;
}

SpinButtonsShown ChooseSpinButtons(int freeSpins, int dollarSpins, int energySpins) {
    if (freeSpins >= 1) return {.free = true};
    return {.dollars = dollarSpins > 0, .energy = energySpins > 0, .diamonds = true};
}

Price NewGamePrice(int price, int currencyIndex) {
    // Checked before the cast, so that a code outside 1 to 3 never becomes a Resource.
    const bool isKnown = currencyIndex >= 1 && currencyIndex <= 3;
    return {isKnown ? static_cast<Resource>(currencyIndex) : Resource::Diamonds, price};
}

} // namespace velmora
