/*
 * Draws one grid position and passes its taps, with its number, to the scene's controller. The
 * controller starts the spin when it sends the opening request; the new state then lets the turn
 * finish, while StopSpinning cuts it short.
 */
#include "events/board_games/teleport/EventTeleportClickItemView.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "events/board_games/teleport/EventTeleportController.h"
#include "events/board_games/teleport/EventTeleportData.h"

namespace velmora {
namespace {

constexpr float kHalfTurn = 0.5f;

bool Holds(const std::vector<int>& positions, int number) {
    return std::ranges::find(positions, number) != positions.end();
}

float Smooth(float elapsed) {
    // The clamp keeps a long frame from overshooting. Halfway, at 0.25, t is 0.5 and the result is
    // 0.75 - 0.25 = 0.5.
    const float t = std::clamp(elapsed / kHalfTurn, 0.0f, 1.0f);
    return 3 * t * t - 2 * t * t * t;
}

} // namespace

REGISTER_COMPONENT(EventTeleportClickItemView);

void EventTeleportClickItemView::OnCreate() {
    button->onClick.Connect(this, &EventTeleportClickItemView::OnClick);
}

void EventTeleportClickItemView::Populate(int number, int value, const std::vector<int>& openedPositions,
                                          const std::vector<int>& revealedPositions) {
    gridId = number;
    SetState(TeleportGrid::CellState(value, Holds(openedPositions, number), Holds(revealedPositions, number)));
}

void EventTeleportClickItemView::SetState(int newState) {
    state = newState;
    if (const Ref<EventTeleportController> scene = EventTeleportController::instance) {
        if (const Image* picture = scene->CellPicture(state)) image->SetSprite(picture->GetSprite());
    }
    button->SetInteractable(state == 0 || state == 1);
    // Spin tests this flag only between whole turns, so the running turn plays on with the new
    // picture.
    stopSpining = true;
    node->SetScale(1);
}

void EventTeleportClickItemView::OnClick() {
    if (const Ref<EventTeleportController> scene = EventTeleportController::instance)
        scene->OnGridItemClick(gridId, this);
}

void EventTeleportClickItemView::StartSpinning() {
    StopSpinning();
    // Must follow StopSpinning, which sets the flag to true, and precede the routine, whose loop
    // would otherwise end at once.
    stopSpining = false;
    spinRoutine = StartRoutine(Spin());
}

void EventTeleportClickItemView::StopSpinning() {
    spinRoutine.Stop();
    node->SetScale(1);
    stopSpining = true;
}

Routine EventTeleportClickItemView::Spin() {
    while (!stopSpining) {
        for (float elapsed = 0; elapsed < kHalfTurn; elapsed += Time::Delta()) {
            // The width goes from 1 through 0 to -1, which mirrors the picture; the second loop
            // brings it back to 1.
            node->SetScale({1 - 2 * Smooth(elapsed), 1});
            co_await NextFrame();
        }
        for (float elapsed = 0; elapsed < kHalfTurn; elapsed += Time::Delta()) {
            node->SetScale({2 * Smooth(elapsed) - 1, 1});
            co_await NextFrame();
        }
    }
    node->SetScale(1);
}

} // namespace velmora
