/*
 * Hands a tap on the button on as the square itself, and switches cover and taps together.
 */
#include "events/map/zone/EventMapGridItemView.h"

namespace velmora {

REGISTER_COMPONENT(EventMapGridItemView);

void EventMapGridItemView::OnCreate() {
    button->onClick.Connect(this, [this] { onClick(this); });
}

void EventMapGridItemView::SetActive(bool value) {
    imgCover->SetActive(value);
    button->SetInteractable(value);
}

} // namespace velmora
