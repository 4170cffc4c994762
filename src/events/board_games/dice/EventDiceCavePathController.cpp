/*
 * Walks the pawn through a cave and opens the popup that fits where she stops. A throw stops any
 * earlier walk, clears the mark of the tile she leaves, scrolls towards the target and starts a
 * routine that moves her tile by tile. `currentPlayerIndex` is shared by all these steps and is -1
 * while she stands on no tile yet.
 */
#include "events/board_games/dice/EventDiceCavePathController.h"

#include "events/board_games/dice/EventDice.h"
#include "events/board_games/dice/EventDiceCavePathTile.h"
#include "events/board_games/dice/EventDiceCaveRewardPopup.h"

namespace velmora {

REGISTER_COMPONENT(EventDiceCavePathController);

void EventDiceCavePathController::FillTile(Node& tile, const EventDiceTileData& data, const EventDiceTileArt& art) {
    tile.Get<EventDiceCavePathTile>()->PopulateData(data, art);
}

void EventDiceCavePathController::OnFilled() {
    if (currentPlayerIndex == -1) {
        pathScroller->node->Get<ScrollView>()->SetVerticalNormalizedPosition(0);
    } else {
        TogglePlayerOnTile(true);
        FollowPawnSoon();
    }
    player->SetActive(true);
    PutPawnOn(currentPlayerIndex);
}

bool EventDiceCavePathController::IsPlayerOnTheExit() const {
    const Node* tile = TileAt(currentPlayerIndex);
    return tile && tile->Get<EventDiceCavePathTile>()->tileData.type == EventDiceTileType::Exit;
}

void EventDiceCavePathController::TogglePlayerOnTile(bool isOnTile) {
    if (Node* tile = TileAt(currentPlayerIndex)) tile->Get<EventDiceCavePathTile>()->TogglePlayerOnTile(isOnTile);
}

void EventDiceCavePathController::ProcessDiceThrow(const Json& rollData, const Json& finalReward) {
    if (!rollData.TryGetBool("movePawn")) return;
    StopWalk();
    isMoving = true;
    const int moves = rollData.TryGetInt("roll");
    if (currentPlayerIndex == -1) player->SetActive(true);
    // Must come before the walk, since the tile to unmark is found through `currentPlayerIndex`,
    // which the walk advances.
    TogglePlayerOnTile(false);
    ScrollToTile(EventDiceWalk::WalkTarget(currentPlayerIndex, moves, NumOfTiles()), scrollerBetweenDuration);
    const Json& rewards = rollData["rewards"];
    // Of the rewards, only the first is shown. It is copied, and `Walk` takes it by value, because
    // the routine goes on after this call has returned and `rollData` may be gone.
    const Json reward = rewards.IsList() && rewards.Size() > 0 ? rewards.Items().front() : Json();
    movingRoutine = StartRoutine(Walk(moves, reward, finalReward.HasValue()));
}

Routine EventDiceCavePathController::Walk(int moves, Json reward, bool hasFinalReward) {
    const int target = EventDiceWalk::WalkTarget(currentPlayerIndex, moves, NumOfTiles());
    // From -1 to a target of 2 she steps on 0, 1 and 2, with a pause after each, the last
    // included.
    while (currentPlayerIndex < target) {
        ++currentPlayerIndex;
        PutPawnOn(currentPlayerIndex);
        co_await Seconds(perTileMovementDuration);
    }
    isMoving = false;
    movingRoutine = {};
    TogglePlayerOnTile(true);
    // The exit is tested first, so one walk never opens both popups.
    if (IsPlayerOnTheExit()) {
        caveExitPopup->Show();
    } else if (reward.HasValue()) {
        Action onOk;
        // The final reward waits its turn: the reward popup runs this action when it hides.
        if (hasFinalReward)
            onOk = {this, [] {
                        if (EventDice::instance) EventDice::instance->ShowFinalRewardPopup();
                    }};
        rewardPopup->Show(reward, std::move(onOk));
    }
}

} // namespace velmora
