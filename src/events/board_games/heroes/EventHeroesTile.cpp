/*
 * Shows one tile of the road, asking EventHeroesRoad::LookOf which of two sprites it needs and how
 * far to turn it.
 */
#include "events/board_games/heroes/EventHeroesTile.h"

namespace velmora {

REGISTER_COMPONENT(EventHeroesTile);

void EventHeroesTile::PopulateData(const EventHeroesTileData& data) {
    tileData = data;
    isCornerTile = EventHeroesRoad::LookOf(data).isCornerTile;
}

void EventHeroesTile::LoadTileImage(const SpritePtr& straightRoad, const SpritePtr& turningRoad) {
    const EventHeroesTileLook look = EventHeroesRoad::LookOf(tileData);
    isCornerTile = look.isCornerTile;
    // A null sprite leaves the old picture in place, while the rotation below is still applied.
    if (const SpritePtr& sprite = look.isCornerTile ? turningRoad : straightRoad) tileImage->SetSprite(sprite);
    tileImage->node->SetRotation(look.rotation);
}

} // namespace velmora
