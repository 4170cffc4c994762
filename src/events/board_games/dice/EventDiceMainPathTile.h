#pragma once

#include "engine/ui/graphics/Image.h"
#include "events/board_games/dice/EventDiceTileArt.h"
#include "events/board_games/dice/EventDiceTileData.h"

namespace velmora {

/// A tile of the main board: plain, passed, an obstacle, or a cave's entrance that leads in when tapped.
class EventDiceMainPathTile : public Component {
public:
    void PopulateData(const EventDiceTileData& data, int playerIndex, const EventDiceTileArt& art);
    /// A plain tile that the pawn has passed.
    void SetAsVisited();

    EventDiceTileData tileData;
    PIECE(Image, image);
    PIECE(Node, caveEntrance);

private:
    void SetSprite(const SpritePtr& sprite);
    void OnEnterCave();

    SpritePtr completedSprite;
    /// The pawn had not reached this tile when it was drawn; a board is drawn again whenever she lands on a cave.
    bool isAhead = false;
};

} // namespace velmora
