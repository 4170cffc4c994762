#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// One square of the photographer's board: a reward type ("dollarsPerLevel", "emeralds", "fashionPointsPerLevel" or
/// "specialItem") and its amount, or for a special item its number from 1.
struct BoardElementData {
    std::string type;
    std::string amount;
    bool isOpen = false;

    /// An entry of the board's "items": "type", "data" and "status" ("1" open).
    static BoardElementData Parse(const Json& entry);
    static std::vector<BoardElementData> ParseBoard(const Json& currentBoard);
};

/// One special item of the reward information.
struct RewardItemData {
    std::string id;
    std::string thumb;
    bool isCompleted = false;

    static RewardItemData Parse(const Json& entry);
};

namespace PhotographerRules {

inline constexpr int ThreeMinutes = 180;
inline constexpr int MinimumOpenedSquareForReset = 3;

/// The reward types all of whose squares are open.
std::set<std::string> CompletedTypes(const std::vector<BoardElementData>& board);

/// A paid board may be restarted now once enough of it is open, until the last three minutes.
bool IsResetEnabled(const std::string& priceType, int secondsLeft, const std::vector<BoardElementData>& board);

/// The picture of a special item: its number from 1, held within the pictures there are.
int SpecialItemIndex(const std::string& amount, int pictureCount);

} // namespace PhotographerRules

} // namespace velmora
