#include "events/board_games/dice/EventDiceMainPathTile.h"

#include "engine/ui/controls/Button.h"
#include "events/board_games/dice/EventDice.h"

namespace velmora {

REGISTER_COMPONENT(EventDiceMainPathTile);

void EventDiceMainPathTile::PopulateData(const EventDiceTileData& data, int playerIndex, const EventDiceTileArt& art) {
    tileData = data;
    completedSprite = ArtOf(art, "tile-completed");
    if (data.isOpened) return;
    const bool isOpenCave = data.type == EventDiceTileType::Cave && !data.isClosed;
    if (isOpenCave) {
        SetSprite(ArtOf(art, data.isCompleted ? "tile-cave-completed" : "tile-cave"));
        caveEntrance->SetActive(!data.isCompleted);
        auto* button = node->GetOrAdd<Button>();
        button->pressedScale = 0.95f;
        button->onClick.Connect(this, &EventDiceMainPathTile::OnEnterCave);
    } else if (data.type == EventDiceTileType::Obstacle) {
        SetSprite(ArtOf(art, "tile-obstacle"));
    } else if (data.type == EventDiceTileType::Default || data.type == EventDiceTileType::Cave) {
        SetSprite(data.index > playerIndex ? ArtOf(art, "tile-default") : completedSprite);
    }
}

void EventDiceMainPathTile::SetAsVisited() {
    if (tileData.type == EventDiceTileType::Default && completedSprite) image->SetSprite(completedSprite);
}

void EventDiceMainPathTile::SetSprite(const SpritePtr& sprite) {
    if (!sprite) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void EventDiceMainPathTile::OnEnterCave() {
    if (EventDice::instance) EventDice::instance->EnterCave(tileData.originalIndex);
}

} // namespace velmora
