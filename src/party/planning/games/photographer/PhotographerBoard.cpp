/*
 * Reads squares and reward items out of server answers, and holds the rules on them as functions
 * without state of their own, so each result follows from the arguments.
 */
#include "party/planning/games/photographer/PhotographerBoard.h"

#include <algorithm>

#include "base/Strings.h"

namespace velmora {

BoardElementData BoardElementData::Parse(const Json& entry) {
    return {.type = entry["type"].Text(), .amount = entry["data"].Text(), .isOpen = entry["status"].Text() == "1"};
}

std::vector<BoardElementData> BoardElementData::ParseBoard(const Json& currentBoard) {
    std::vector<BoardElementData> board;
    for (const Json& entry : currentBoard["items"].Items()) board.push_back(Parse(entry));
    return board;
}

RewardItemData RewardItemData::Parse(const Json& entry) {
    return {.id = entry["id"].Text(), .thumb = entry["thumb"].Text(), .isCompleted = entry["completed"].Text() == "1"};
}

namespace PhotographerRules {

std::set<std::string> CompletedTypes(const std::vector<BoardElementData>& board) {
    std::set<std::string> open;
    std::set<std::string> closed;
    for (const BoardElementData& square : board) (square.isOpen ? open : closed).insert(square.type);
    // A type with even one closed square drops out: emeralds open twice and closed once is not
    // completed.
    std::erase_if(open, [&](const std::string& type) { return closed.contains(type); });
    return open;
}

bool IsResetEnabled(const std::string& priceType, int secondsLeft, const std::vector<BoardElementData>& board) {
    const auto opened = std::ranges::count_if(board, [](const BoardElementData& square) { return square.isOpen; });
    // With a paid board and three squares open, 181 seconds left allows a restart and 180 does
    // not.
    return priceType != "free" && secondsLeft > ThreeMinutes && opened >= MinimumOpenedSquareForReset;
}

int SpecialItemIndex(const std::string& amount, int pictureCount) {
    if (pictureCount <= 0) return -1;
    // Of three pictures "2" gives index 1 and "9" gives 2; text without a number becomes -1 and is
    // held at 0.
    return std::clamp(ParseInt(amount).value_or(0) - 1, 0, pictureCount - 1);
}

} // namespace PhotographerRules

} // namespace velmora
