#include "notices/consents/BannedPopup.h"

#include "core/state/PlayerData.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(BannedPopup);

Ref<BannedPopup> BannedPopup::Instance() {
    return SingleView(instance, "Prefabs/Info/BannedPopup", GUIManager::instance->dialogContainer);
}

void BannedPopup::OnCreate() {
    btnClose->onClick.Connect(this, &BannedPopup::Hide);
    btnContactUs->onClick.Connect(this, &BannedPopup::OnPressContactUs);
}

void BannedPopup::Show(const std::string& message, Action onClosed) {
    txtMessage->SetText(message);
    // The address comes with a sign-in, and a ban may refuse the first one.
    btnContactUs->SetActive(!PlayerData.feedback_url.empty());
    onHide = std::move(onClosed);
    if (!std::exchange(isShown, true)) popupController->Show();
}

void BannedPopup::Hide() {
    if (!std::exchange(isShown, false)) return;
    instance = nullptr;
    popupController->HideAndDestroy();
    onHide();
}

void BannedPopup::OnPressContactUs() {
    Platform::Current().device.OpenUrl(PlayerData.feedback_url);
}

} // namespace velmora
