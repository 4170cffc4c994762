/*
 * Slides a marker sideways to the centre of a tab in a routine, which is started again for the
 * remembered tab when the component is enabled.
 */
#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

REGISTER_COMPONENT(CutoutTabSelection);

void CutoutTabSelection::MoveTabSelection(Node* target) {
    MoveTabSelection(target, moveDuration);
}

void CutoutTabSelection::MoveTabSelection(Node* target, float seconds) {
    selectedTab = target;
    tabSelectionMoveRoutine.Stop();
    tabSelectionMoveRoutine = StartRoutine(Move(seconds));
}

Routine CutoutTabSelection::Move(float seconds) {
    const Ref<Node> marker = tabSelection ? tabSelection.Get() : node;
    float progress = 0;
    for (float elapsed = 0; progress < 1; elapsed += Time::Delta()) {
        co_await EndOfFrame();
        // There is no tab if none was chosen before `OnEnable` started the move.
        if (!selectedTab) co_return;
        progress = seconds > 0 ? Clamp01(elapsed / seconds) : 1;
        const Vec2 position = marker->CanvasPosition();
        marker->SetWidth(tabOffsetX * selectedTab->Width());
        // Each step starts from the marker's present place, so the shares compound: from 0 towards
        // 100, shares of 0.5 and then 0.75 give 50 and then 87.5.
        marker->SetCanvasPosition({Lerp(position.x, selectedTab->CanvasBounds().Center().x, progress), position.y});
    }
}

} // namespace velmora
