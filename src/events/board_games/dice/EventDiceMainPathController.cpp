#include "events/board_games/dice/EventDiceMainPathController.h"

#include <algorithm>

#include "core/text/Translation.h"
#include "events/board_games/dice/EventDice.h"
#include "events/board_games/dice/EventDiceMainPathTile.h"
#include "shell/GUIManager.h"

namespace velmora {

namespace {

constexpr int kBlinks = 7;
constexpr int kTilesBelowBlocker = 2;

} // namespace

REGISTER_COMPONENT(EventDiceMainPathController);

void EventDiceMainPathController::FillTile(Node& tile, const EventDiceTileData& data, const EventDiceTileArt& art) {
    tile.Get<EventDiceMainPathTile>()->PopulateData(data, currentPlayerIndex, art);
}

void EventDiceMainPathController::OnFilled() {
    PutPawnOn(currentPlayerIndex);
    FollowPawnSoon();
}

void EventDiceMainPathController::StopWalk() {
    EventDicePathController::StopWalk();
    nextMoves.clear();
}

void EventDiceMainPathController::ProcessDiceThrow(const Json& rollData) {
    const int roll = rollData.TryGetInt("roll");
    if (rollData.TryGetBool("movePawn")) {
        nextMoves.push_back(roll);
        if (!IsWalking()) movingRoutine = StartRoutine(Walk());
        ScrollToTile(EventDiceWalk::WalkTarget(currentPlayerIndex, roll, NumOfTiles()), scrollerBetweenDuration);
        return;
    }
    const std::optional<int> blocker =
        EventDiceWalk::BlockerPosition(rollData.TryGetInt("blockerTileIndex"), NumOfTiles());
    if (!blocker) return;
    // The blocking tile may lie beyond the view: the view climbs until it shows it in its upper part, so that the
    // words about it point at something on the board, and stays on the pawn when both are in sight already.
    ScrollToTile(std::max(currentPlayerIndex, *blocker - kTilesBelowBlocker), scrollerBetweenDuration);
    StartRoutine(Blink(TileAt(*blocker)->Get<EventDiceMainPathTile>()->image.Get()));
}

Routine EventDiceMainPathController::Walk() {
    isMoving = true;
    while (!nextMoves.empty()) {
        const int target = EventDiceWalk::WalkTarget(currentPlayerIndex, nextMoves.front(), NumOfTiles());
        nextMoves.pop_front();
        while (currentPlayerIndex < target) {
            ++currentPlayerIndex;
            TileAt(currentPlayerIndex)->Get<EventDiceMainPathTile>()->SetAsVisited();
            PutPawnOn(currentPlayerIndex);
            co_await Seconds(perTileMovementDuration);
        }
        const Node* tile = TileAt(currentPlayerIndex);
        if (tile && tile->Get<EventDiceMainPathTile>()->tileData.type == EventDiceTileType::Cave) {
            nextMoves.clear();
            SayCaveReached(tile->Get<EventDiceMainPathTile>()->tileData);
            if (EventDice::instance) EventDice::instance->GetStageData();
        }
    }
    isMoving = false;
    movingRoutine = {};
}

// The pawn stops at the mouth of a cave that she has not finished: she is told that she may enter it, since the walk
// ends there. Its tile was read before she reached it, when it was still closed; the stage data opens it.
void EventDiceMainPathController::SayCaveReached(const EventDiceTileData& cave) {
    if (cave.isCompleted) return;
    GUIManager::instance->ShowNotification(Translate("event_dice_cave_reached"));
}

Routine EventDiceMainPathController::Blink(Ref<Graphic> tile) {
    int blinks = 0;
    while (tile && blinks < kBlinks) {
        Color color = tile->GetColor();
        color.a += (0 - color.a) * 0.1f;
        if (color.a < 0.5f) {
            color.a = 1;
            ++blinks;
        }
        tile->SetColor(color);
        co_await NextFrame();
    }
    if (tile) tile->SetAlpha(1);
}

} // namespace velmora
