#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Lays a dice board out: tiles along a curve that climbs while it swings left and right, over a stack of repeated
/// backgrounds. The main board and the caves each have one, set apart by their values.
class EventDicePathGenerator : public Component {
public:
    /// Tile i lies at (sin(sπ) × side offset, sπ × top offset), where s grows by `tileFrequency` from tile to tile.
    static std::vector<Vec2> TilePositions(int count, float frequency, float topOffset, float sideOffset);
    /// The height that `count` tiles take, with both paddings.
    float PathHeight(int count) const;

    void ClearPath();
    /// `numOfTiles` tiles over their backgrounds; the tiles come last, so they lie on top.
    void GeneratePath();

    int numOfTiles = 0;
    std::vector<Vec2> tilePositions;
    std::vector<Node*> tiles;
    float backgroundHeight = 0;
    int backgroundsCount = 0;

    /// The scroll view's content, whose height follows the path.
    PIECE(Node, pathRectTransform);
    /// Within it, what the path is made of; emptied at each fill.
    PIECE(Node, tilesParent);

private:
    void GenerateTiles(int tilesCount);
    void CreateTile(Vec2 tilePositionInParent);

    PIECE(Node, tilePrefab);
    PIECE(Node, backgroundPrefab);
    PROPERTY(int, topPadding, 160);
    PROPERTY(int, bottomPadding, 240);
    /// Height per radian of the curve.
    PROPERTY(float, tilesTopOffset, 180);
    /// Half the swing's width.
    PROPERTY(float, tilesSideOffset, 220);
    PROPERTY(float, tileFrequency, 0.25f);
};

} // namespace velmora
