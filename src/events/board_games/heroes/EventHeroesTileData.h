#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"

namespace velmora {

enum class TileDirection { Left = 0, Right = 1 };

/// One tile of the heroes' road: where it stands, and the direction of the steps that lead into it and out of it.
struct EventHeroesTileData {
    int tileIndex = 0;
    float x = 0;
    float y = 0;
    /// "top", "left" or "right": the step that leads into the tile. The start tile has "top".
    std::string tileDirection = "top";
    /// Empty at the two ends.
    std::string tileBeforeDirection;
    std::string tileAfterDirection;
};

/// The picture of a tile: a straight or a turning piece of road, turned by so many degrees.
struct EventHeroesTileLook {
    bool isCornerTile = false;
    float rotation = 0;

    bool operator==(const EventHeroesTileLook&) const = default;
};

/// The road's layout: it climbs `numOfTopTiles` tiles, runs to the edge of a row on the side of `startDirection`,
/// climbs again, crosses the whole row the other way, and so on, one `tileOffset` a step.
namespace EventHeroesRoad {

struct Layout {
    std::vector<EventHeroesTileData> tiles;
    /// What the climbs add up to, without the padding.
    float height = 0;
};

Layout LayTiles(int numOfTiles, int numOfTopTiles, int availableTilesOnRow, TileDirection startDirection,
                float tileOffset);
EventHeroesTileLook LookOf(const EventHeroesTileData& tile);
/// The table of "heroes", hero index to tile index in the answer's order: an object by hero index, or a list
/// whose positions are the indexes.
std::vector<std::pair<int, int>> ParseHeroes(const Json& heroes);

} // namespace EventHeroesRoad
} // namespace velmora
