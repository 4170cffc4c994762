/*
 * Shows a view and hands its result to the callback once; the stored callback is also what marks
 * the view as open.
 */
#include "app/services/ServiceView.h"

namespace velmora {

void ServiceView::Open(std::function<void(Choice)> onChosen) {
    onClosed = std::move(onChosen);
    btnDismiss->onClick.Connect(this, &ServiceView::Dismiss);
    popupController->Show();
}

void ServiceView::Close(Choice choice) {
    if (!IsOpen()) return;
    popupController->HideAndDestroy();
    // Emptied before it is called, so a Close from within the callback stops at IsOpen.
    std::exchange(onClosed, nullptr)(choice);
}

} // namespace velmora
