#pragma once

#include <utility>
#include <vector>

#include "engine/ui/graphics/Image.h"
#include "events/board_games/heroes/EventHeroesTileData.h"

namespace velmora {

class EventHeroesTile;

/// Builds the heroes' road, from the start up to the last hero's tile, over its backgrounds and decorations, with the
/// heroes standing on their tiles.
class EventHeroesPathController : public Component {
public:
    void ClearPath();
    /// `heroesIndexes` pairs each hero's index with her tile, in the answer's order.
    void GeneratePath(int lastHeroPosIndex, const std::vector<std::pair<int, int>>& heroesIndexes);

    /// Where tile `index` stands on the road; the last tile for one beyond it.
    Vec2 TilePosition(int index) const;
    Node* TileAt(int index) const;

    std::vector<EventHeroesTileData> tileData;
    std::vector<Ref<EventHeroesTile>> tiles;
    int backgroundsCount = 0;

    PIECE(Node, pathRectTransform);

private:
    void GenerateBackgrounds(float start);
    void CreateTiles();
    void GenerateDecorations(float start);
    void PopulateHeroes(const std::vector<std::pair<int, int>>& heroesIndexes);
    void Repeat(Node* pattern, Node* bottomPattern, float start, float until, const char* name);

    PIECE(Node, tilePrefab);
    PIECE(Node, backgroundPrefab);
    PIECE(Node, bottomBackgroundPrefab);
    PIECE(Node, decorationPrefab);
    PIECE(Node, bottomDecorationPrefab);
    PIECE(Node, heroPrefab);
    PIECE(Node, backgroundRectTransform);
    /// The event's two pieces of road, which its art fills.
    PIECE(Image, straightRoadNormal);
    PIECE(Image, turningRoadNormal);
    PROPERTY(int, numOfTopTiles, 2);
    PROPERTY(int, availableTilesOnRow, 5);
    PROPERTY(TileDirection, startDirection, TileDirection::Right);
    PROPERTY(float, topPadding, 240);
    /// How far the backgrounds reach above the road.
    PROPERTY(float, backgroundMargin, 200);
};

} // namespace velmora
