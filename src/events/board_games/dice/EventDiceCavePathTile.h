#pragma once

#include "engine/ui/graphics/Image.h"
#include "events/board_games/dice/EventDiceTileArt.h"
#include "events/board_games/dice/EventDiceTileData.h"

namespace velmora {

/// A tile of a cave: plain, an obstacle, a chest whose reward shows when tapped, a purse, or the yellow exit.
class EventDiceCavePathTile : public Component {
public:
    void PopulateData(const EventDiceTileData& data, const EventDiceTileArt& art);
    /// The pawn's look while she stands on it, whatever the tile is.
    void TogglePlayerOnTile(bool isPlayerOnTile);

    EventDiceTileData tileData;
    PIECE(Image, image);

private:
    void SetSprite(const SpritePtr& sprite);
    void OnChestClicked();

    PROPERTY(Color, exitColor, Color::FromBytes(255, 235, 4));
    SpritePtr defaultSprite;
    SpritePtr completedSprite;
};

} // namespace velmora
