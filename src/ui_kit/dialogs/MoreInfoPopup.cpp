/*
 * Explains something in one shared popup, which `Instance` obtains through `SingleView` and the
 * static reference. `Show` replaces both texts before the popup appears, and the button calls
 * `Hide`.
 */
#include "ui_kit/dialogs/MoreInfoPopup.h"

#include "core/ports/ShellPort.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(MoreInfoPopup);

Ref<MoreInfoPopup> MoreInfoPopup::Instance() {
    return SingleView(instance, "Prefabs/Info/MoreInfoPopup", Ports::shell->PanelContainer());
}

void MoreInfoPopup::OnCreate() {
    btnOk->onClick.Connect(this, &MoreInfoPopup::Hide);
}

void MoreInfoPopup::Show(const std::string& title, const std::string& description) {
    txtTitle->SetText(title);
    txtDescription->SetText(description);
    popupController->Show();
}

} // namespace velmora
