/*
 * Draws a cave tile according to its type and swaps its sprite while the pawn stands on it. The
 * default and completed sprites are stored when the tile is filled, so `TogglePlayerOnTile` needs
 * no art later. A tap on a chest is passed to the running `EventDice` with the tile's node and
 * index.
 */
#include "events/board_games/dice/EventDiceCavePathTile.h"

#include "engine/ui/controls/Button.h"
#include "events/board_games/dice/EventDice.h"

namespace velmora {

REGISTER_COMPONENT(EventDiceCavePathTile);

void EventDiceCavePathTile::PopulateData(const EventDiceTileData& data, const EventDiceTileArt& art) {
    tileData = data;
    defaultSprite = ArtOf(art, "tile-default");
    completedSprite = ArtOf(art, "tile-completed");
    switch (data.type) {
        case EventDiceTileType::Default: SetSprite(defaultSprite); break;
        case EventDiceTileType::Obstacle: SetSprite(ArtOf(art, "tile-obstacle")); break;
        case EventDiceTileType::Chest: {
            SetSprite(data.isOpened ? defaultSprite : ArtOf(art, "tile-chest"));
            // Opened chests get the button too, so a tap on one still reaches the scene.
            // `GetOrAdd` reuses a button that the node already has.
            auto* button = node->GetOrAdd<Button>();
            button->pressedScale = 0.95f;
            button->onClick.Connect(this, &EventDiceCavePathTile::OnChestClicked);
            break;
        }
        case EventDiceTileType::Emeralds_Money:
            SetSprite(data.isOpened ? defaultSprite : ArtOf(art, "tile-money"));
            break;
        case EventDiceTileType::Exit:
            SetSprite(defaultSprite);
            image->SetColor(exitColor);
            break;
        case EventDiceTileType::Cave: break;
    }
}

void EventDiceCavePathTile::TogglePlayerOnTile(bool isPlayerOnTile) {
    SetSprite(isPlayerOnTile ? completedSprite : defaultSprite);
}

void EventDiceCavePathTile::SetSprite(const SpritePtr& sprite) {
    // Art that is missing leaves the current sprite and size untouched.
    if (!sprite) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void EventDiceCavePathTile::OnChestClicked() {
    if (EventDice::instance) EventDice::instance->OnCaveChestClicked(node, tileData.originalIndex);
}

} // namespace velmora
