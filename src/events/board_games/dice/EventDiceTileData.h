#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace velmora {

enum class EventDiceTileType { Default = 1, Obstacle = 2, Chest = 3, Cave = 4, Emeralds_Money = 5, Exit = 6 };

/// One tile of a dice board, as the stage data's "tilesMap" gives it under its 1-based key.
struct EventDiceTileData {
    /// The tiles under the keys "1" to "N", in order. A key that is missing leaves a plain tile in its place.
    static std::vector<EventDiceTileData> ParseTileMap(const Json& tilesMap);

    /// Position on the path, from 0.
    int index = 0;
    /// Its key in the tile map.
    std::string originalIndex;
    EventDiceTileType type = EventDiceTileType::Default;
    bool isClosed = false;
    bool isCompleted = false;
    bool isOpened = false;
    /// The stage that a cave leads to, kept as it came.
    std::string entrenceTo;
};

/// Where the pawn may stand and go on a board of `tiles` tiles, counted from 0, with −1 for the start marker.
/// The server names tiles 1-based; a number beyond the board means its nearest end, so that no walk, scroll or blink
/// reaches for a tile that does not exist.
namespace EventDiceWalk {

/// The pawn's position for a "progress" (0 = before the first tile).
int PawnIndex(int progress, int tiles);
/// Where a walk of `roll` tiles from `from` ends.
int WalkTarget(int from, int roll, int tiles);
/// The position of the tile that blocked a throw, or none when "blockerTileIndex" names no tile of the board.
std::optional<int> BlockerPosition(int blockerTileIndex, int tiles);

} // namespace EventDiceWalk
} // namespace velmora
