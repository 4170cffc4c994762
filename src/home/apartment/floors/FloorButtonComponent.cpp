/*
 * Switches a floor's button between its pressed and normal look, node and text colour together.
 */
#include "home/apartment/floors/FloorButtonComponent.h"

namespace velmora {

REGISTER_COMPONENT(FloorButtonComponent);

void FloorButtonComponent::SetAsClickedButton(bool isClicked) {
    goPressed->SetActive(isClicked);
    floorNumberText->SetColor(isClicked ? markedTextColor : normalTextColor);
}

} // namespace velmora
