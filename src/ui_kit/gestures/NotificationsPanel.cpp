/*
 * Asks the drawer to close before either slide, a request that the draggable ignores while a
 * finger drags it.
 */
#include "ui_kit/gestures/NotificationsPanel.h"

namespace velmora {

REGISTER_COMPONENT(NotificationsPanel);

void NotificationsPanel::Show() {
    Close();
    betweenPosition->PlayForward();
}

void NotificationsPanel::Hide() {
    Close();
    if (betweenPosition->Active) betweenPosition->PlayReverse();
}

} // namespace velmora
