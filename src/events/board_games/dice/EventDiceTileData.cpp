/*
 * Turns the server's 1-based tile numbers into positions from 0 and keeps the pawn's moves within
 * the board.
 */
#include "events/board_games/dice/EventDiceTileData.h"

#include <algorithm>

namespace velmora {

std::vector<EventDiceTileData> EventDiceTileData::ParseTileMap(const Json& tilesMap) {
    std::vector<EventDiceTileData> tiles;
    const int count = tilesMap.IsObject() ? static_cast<int>(tilesMap.Size()) : 0;
    // Counts the keys up instead of iterating the object, where "10" could come before "2".
    // Anything but an object gives no tiles.
    for (int key = 1; key <= count; ++key) {
        const Json& record = tilesMap[std::to_string(key)];
        tiles.push_back({.index = key - 1,
                         .originalIndex = std::to_string(key),
                         .type = static_cast<EventDiceTileType>(record.TryGetInt("type", 1)),
                         .isClosed = record["closed"].Text() == "True",
                         .isCompleted = record["completed"].Text() == "True",
                         .isOpened = record["opened"].Text() == "True",
                         .entrenceTo = record.TryGetString("entranceTo")});
    }
    return tiles;
}

namespace EventDiceWalk {

int PawnIndex(int progress, int tiles) {
    // On 10 tiles, progress 0 gives −1, 3 gives 2 and 15 gives 9; an empty board gives −1.
    return std::clamp(progress, 0, std::max(tiles, 0)) - 1;
}

int WalkTarget(int from, int roll, int tiles) {
    // From 7 with a roll of 5 on 10 tiles the walk ends at 9. A negative roll counts as 0, so the
    // pawn never goes back.
    return std::clamp(from + std::max(roll, 0), -1, std::max(tiles - 1, from));
}

std::optional<int> BlockerPosition(int blockerTileIndex, int tiles) {
    if (blockerTileIndex < 1 || blockerTileIndex > tiles) return std::nullopt;
    return blockerTileIndex - 1;
}

} // namespace EventDiceWalk
} // namespace velmora
