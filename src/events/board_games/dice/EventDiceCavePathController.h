#pragma once

#include "events/board_games/dice/EventDicePathController.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

class EventDiceCaveRewardPopup;

/// A cave: a shorter path of chests, purses and obstacles that ends at an exit. A throw walks at once, and what the
/// pawn lands on shows when she stops.
class EventDiceCavePathController : public EventDicePathController {
public:
    /// `finalReward` is the event's reward that this throw won, when it won one.
    void ProcessDiceThrow(const Json& rollData, const Json& finalReward);
    bool IsPlayerOnTheExit() const;

    PIECE(EventDiceCaveRewardPopup, rewardPopup);
    PIECE(PopupController, caveExitPopup);

protected:
    void FillTile(Node& tile, const EventDiceTileData& data, const EventDiceTileArt& art) override;
    void OnFilled() override;

private:
    void TogglePlayerOnTile(bool isOnTile);
    Routine Walk(int moves, Json reward, bool hasFinalReward);
};

} // namespace velmora
