/*
 * Rebuilds a board from its tile map, stands the pawn on it and moves the view. It all turns on
 * currentPlayerIndex, which PopulateData sets before the derived class's FillTile and OnFilled
 * run. An index outside the path finds no tile, and the pawn then stands on the start marker.
 */
#include "events/board_games/dice/EventDicePathController.h"

namespace velmora {

void EventDicePathController::PopulateData(const Json& tilesMap, int progress, const EventDiceTileArt& art) {
    StopWalk();
    const std::vector<EventDiceTileData> tiles = EventDiceTileData::ParseTileMap(tilesMap);
    generator->ClearPath();
    // GeneratePath reads numOfTiles, so the count goes in first. The generator then holds one node
    // per parsed tile, which keeps the at() below in range.
    generator->numOfTiles = static_cast<int>(tiles.size());
    generator->GeneratePath();
    currentPlayerIndex = EventDiceWalk::PawnIndex(progress, generator->numOfTiles);
    for (const EventDiceTileData& data : tiles) FillTile(*generator->tiles.at(data.index), data, art);
    OnFilled();
}

void EventDicePathController::StopWalk() {
    movingRoutine.Stop();
    movingRoutine = {};
    // A stopped routine never gets to its own closing lines, so the flag is cleared here.
    isMoving = false;
}

void EventDicePathController::OnClickFindPlayer() {
    ScrollToTile(currentPlayerIndex, scrollerBetweenDuration);
}

Node* EventDicePathController::TileAt(int index) const {
    const std::vector<Node*>& tiles = generator->tiles;
    return index >= 0 && index < std::ssize(tiles) ? tiles[index] : nullptr;
}

float EventDicePathController::ScrollPositionOf(int index) const {
    const Node* tile = TileAt(index);
    // Without a tile, as at −1, the view goes to 0, the bottom of the path.
    if (!tile) return 0;
    ScrollView& view = *pathScroller->node->Get<ScrollView>();
    return ScrollToObject::GetVertNormilizedPositionOfObjectRelativeToScrollContent(view, *tile);
}

void EventDicePathController::ScrollToTile(int index, float seconds) {
    const ScrollView& view = *pathScroller->node->Get<ScrollView>();
    const float from = const_cast<ScrollView&>(view).VerticalNormalizedPosition();
    // A new scroll takes over from one still running, so that two never pull the view each their own way.
    pathScroller->MoveScrollerFromTo(from, std::clamp(ScrollPositionOf(index), 0.0f, 1.0f), seconds);
}

void EventDicePathController::PutPawnOn(int index) {
    const Node* tile = TileAt(index);
    playerStartPosition->SetActive(!tile);
    const Node& place = tile ? *tile : *playerStartPosition;
    player->SetAnchoredPosition(place.AnchoredPosition() + pawnOffset);
}

void EventDicePathController::FollowPawnSoon() {
    StartRoutine(FollowPawn());
}

Routine EventDicePathController::FollowPawn() {
    // The index is read after the wait, so the view jumps to where the pawn stands by then.
    co_await Seconds(0.1);
    ScrollView& view = *pathScroller->node->Get<ScrollView>();
    view.SetVerticalNormalizedPosition(std::clamp(ScrollPositionOf(currentPlayerIndex), 0.0f, 1.0f));
}

} // namespace velmora
