#include "events/board_games/dice/EventDiceMainPathTile.h"

#include "core/text/Translation.h"
#include "engine/ui/controls/Button.h"
#include "events/board_games/dice/EventDice.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(EventDiceMainPathTile);

void EventDiceMainPathTile::PopulateData(const EventDiceTileData& data, int playerIndex, const EventDiceTileArt& art) {
    tileData = data;
    completedSprite = ArtOf(art, "tile-completed");
    isAhead = data.index > playerIndex;
    if (data.isOpened) return;
    const bool isOpenCave = data.type == EventDiceTileType::Cave && !data.isClosed;
    if (isOpenCave) {
        SetSprite(ArtOf(art, data.isCompleted ? "tile-cave-completed" : "tile-cave"));
        // The arrow that asks for a tap stands only on a cave that she has reached.
        caveEntrance->SetActive(!data.isCompleted && !isAhead);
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

// A cave further on is drawn so that she sees where it lies, but it is entered from its mouth: a tap on it says so
// rather than asking for what would be refused in silence.
void EventDiceMainPathTile::OnEnterCave() {
    if (isAhead) return GUIManager::instance->ShowNotification(Translate("event_dice_cave_ahead"));
    if (EventDice::instance) EventDice::instance->EnterCave(tileData.originalIndex);
}

} // namespace velmora
