/*
 * Computes the heroes' road without drawing it: LayTiles places the tiles and records the steps
 * around each one, and LookOf turns those steps into a picture and a rotation. ParseHeroes
 * separately reads which tile each hero stands on.
 */
#include "events/board_games/heroes/EventHeroesTileData.h"

#include "base/Strings.h"

namespace velmora::EventHeroesRoad {

Layout LayTiles(int numOfTiles, int numOfTopTiles, int availableTilesOnRow, TileDirection startDirection,
                float tileOffset) {
    Layout layout;
    if (numOfTiles <= 0) return layout;
    layout.tiles.push_back({});
    // The start tile stands in the middle of its row. With 5 tiles on a row there are 2 free on
    // each side, so the first run takes 2 steps and later runs take 4.
    int availableLeftTiles = (availableTilesOnRow - 1) / 2;
    int availableRightTiles = availableLeftTiles;
    int climb = numOfTopTiles;
    TileDirection heading = startDirection;
    float x = 0;
    float y = 0;
    for (int index = 1; index < numOfTiles; ++index) {
        EventHeroesTileData tile{.tileIndex = index};
        if (climb > 0) {
            layout.height += tileOffset;
            y += tileOffset;
            tile.tileDirection = "top";
            --climb;
        } else if (heading == TileDirection::Right) {
            x += tileOffset;
            ++availableLeftTiles;
            --availableRightTiles;
            tile.tileDirection = "right";
            // The row's edge is reached: the next steps climb, and the heading is already turned
            // for the run after them.
            if (availableRightTiles <= 0) {
                climb = numOfTopTiles;
                heading = TileDirection::Left;
            }
        } else {
            x -= tileOffset;
            --availableLeftTiles;
            ++availableRightTiles;
            tile.tileDirection = "left";
            if (availableLeftTiles <= 0) {
                climb = numOfTopTiles;
                heading = TileDirection::Right;
            }
        }
        tile.x = x;
        tile.y = y;
        layout.tiles.push_back(tile);
    }
    // A second pass is needed because the step out of a tile is known only once the next tile is
    // laid.
    for (size_t index = 0; index < layout.tiles.size(); ++index) {
        if (index > 0) layout.tiles[index].tileBeforeDirection = layout.tiles[index - 1].tileDirection;
        if (index + 1 < layout.tiles.size())
            layout.tiles[index].tileAfterDirection = layout.tiles[index + 1].tileDirection;
    }
    return layout;
}

EventHeroesTileLook LookOf(const EventHeroesTileData& tile) {
    const std::string& into = tile.tileDirection;
    const std::string& after = tile.tileAfterDirection;
    const std::string& before = tile.tileBeforeDirection;
    EventHeroesTileLook look;
    // Later matches overwrite earlier ones, so the straight cases must come first. A tile entered
    // by "right" and left by "top" ends as a corner at 270.
    if (into == "top") look = {false, 0};
    if ((into == "left" || into == "right") && after != "top") look = {false, 90};
    if (into == "top" && after == "right" && before == "top") look = {true, 90};
    if (into == "top" && after == "left" && before == "top") look = {true, 0};
    if (into == "left" && after == "top") look = {true, 180};
    if (into == "right" && after == "top") look = {true, 270};
    return look;
}

std::vector<std::pair<int, int>> ParseHeroes(const Json& heroes) {
    std::vector<std::pair<int, int>> table;
    if (heroes.IsList()) {
        for (int index = 0; index < std::ssize(heroes.Items()); ++index)
            table.emplace_back(index, heroes.Items()[index].AsInt());
    } else if (heroes.IsObject()) {
        // A key that is not a number counts as hero 0.
        for (const auto& [key, tile] : heroes.Members()) table.emplace_back(ParseInt(key).value_or(0), tile.AsInt());
    }
    return table;
}

} // namespace velmora::EventHeroesRoad
