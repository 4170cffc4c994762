#pragma once

#include "engine/ui/graphics/Image.h"
#include "events/board_games/heroes/EventHeroesTileData.h"

namespace velmora {

/// A piece of the heroes' road, straight or turning.
class EventHeroesTile : public Component {
public:
    void PopulateData(const EventHeroesTileData& data);
    /// Puts the right piece of the event's road on the tile.
    void LoadTileImage(const SpritePtr& straightRoad, const SpritePtr& turningRoad);

    EventHeroesTileData tileData;
    bool isCornerTile = false;

private:
    PIECE(Image, tileImage);
};

} // namespace velmora
