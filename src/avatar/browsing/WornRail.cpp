/*
 * Slides the column and turns its arrow together, so that the two always head the same way.
 */
#include "avatar/browsing/WornRail.h"

namespace velmora {

REGISTER_COMPONENT(WornRail);

void WornRail::OnCreate() {
    btnSwitchDragAndDrop->onClick.Connect(this, &WornRail::SwitchDragAndDrop);
}

void WornRail::Show(bool hasCells) {
    btnSwitchDragAndDrop->SetActive(hasCells);
    Slide(hasCells);
}

void WornRail::SwitchDragAndDrop() {
    // Anything short of fully in counts as out, so a tap in mid-slide brings it in.
    Slide(cellDragAndDropTweenPosition->Factor < 1);
}

void WornRail::Slide(bool isIn) {
    cellDragAndDropTweenPosition->Play(isIn);
    betweenRotationArrow->Play(isIn);
}

} // namespace velmora
