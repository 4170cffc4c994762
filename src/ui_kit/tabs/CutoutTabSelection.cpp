#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

REGISTER_COMPONENT(CutoutTabSelection);

void CutoutTabSelection::MoveTabSelection(Node* target) {
    selectedTab = target;
    tabSelectionMoveRoutine.Stop();
    tabSelectionMoveRoutine = StartRoutine(Move());
}

Routine CutoutTabSelection::Move() {
    const Ref<Node> marker = tabSelection ? tabSelection.Get() : node;
    float progress = 0;
    for (float elapsed = 0; progress < 1; elapsed += Time::Delta()) {
        co_await EndOfFrame();
        if (!selectedTab) co_return;
        progress = moveDuration > 0 ? Clamp01(elapsed / moveDuration) : 1;
        const Vec2 position = marker->CanvasPosition();
        marker->SetWidth(tabOffsetX * selectedTab->Width());
        marker->SetCanvasPosition({Lerp(position.x, selectedTab->CanvasBounds().Center().x, progress), position.y});
    }
}

} // namespace velmora
