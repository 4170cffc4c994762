#pragma once

#include <deque>

#include "events/board_games/dice/EventDicePathController.h"

namespace velmora {

/// The main board: a long path with obstacles and the entrances of the caves. Throws made during a walk are walked
/// one after the other, unless the walk ends on a cave, which asks for the stage data instead.
class EventDiceMainPathController : public EventDicePathController {
public:
    void ProcessDiceThrow(const Json& rollData);
    void MoveScrollToTileIndex(int index) { ScrollToTile(index, scrollerBetweenDuration); }
    void StopWalk() override;

    /// Throws waiting to be walked.
    std::deque<int> nextMoves;

protected:
    void FillTile(Node& tile, const EventDiceTileData& data, const EventDiceTileArt& art) override;
    void OnFilled() override;

private:
    Routine Walk();
    void SayCaveReached(const EventDiceTileData& cave);
    Routine Blink(Ref<Graphic> tile);
};

} // namespace velmora
