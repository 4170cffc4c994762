#pragma once

#include "engine/time/Routine.h"
#include "events/board_games/dice/EventDicePathGenerator.h"
#include "events/board_games/dice/EventDiceTileArt.h"
#include "events/board_games/dice/EventDiceTileData.h"
#include "ui_kit/gestures/ScrollToObject.h"

namespace velmora {

/// What the main board and the caves share: the path, the pawn on it, the walk and the view that follows her.
class EventDicePathController : public Component {
public:
    /// Builds the board anew from the tile map and the pawn's "progress" (0 = on the start marker), after stopping
    /// any walk, whose steps would otherwise go on from the new position.
    void PopulateData(const Json& tilesMap, int progress, const EventDiceTileArt& art);
    /// Ends the walk under way and forgets the throws still to walk.
    virtual void StopWalk();
    void OnClickFindPlayer();

    int NumOfTiles() const { return generator->numOfTiles; }
    bool IsWalking() const { return movingRoutine.IsRunning(); }

    /// The pawn's position from 0; −1 on the start marker.
    int currentPlayerIndex = -1;
    /// The pawn is walking; the die throws nothing meanwhile.
    bool isMoving = false;

    PIECE(Node, player);
    PIECE(Node, playerStartPosition);

protected:
    virtual void FillTile(Node& tile, const EventDiceTileData& data, const EventDiceTileArt& art) = 0;
    virtual void OnFilled() {}

    Node* TileAt(int index) const;
    /// The view's position that shows the tile (the start marker at −1).
    float ScrollPositionOf(int index) const;
    void ScrollToTile(int index, float seconds);
    void PutPawnOn(int index);
    void FollowPawnSoon();

    PIECE(EventDicePathGenerator, generator);
    PIECE(ScrollToObject, pathScroller);
    PROPERTY(float, scrollerBetweenDuration, 0.5f);
    PROPERTY(float, perTileMovementDuration, 0.2f);
    /// Where the pawn stands above the middle of a tile.
    PROPERTY(Vec2, pawnOffset, {0, -20});
    RoutineHandle movingRoutine;

private:
    Routine FollowPawn();
};

} // namespace velmora
