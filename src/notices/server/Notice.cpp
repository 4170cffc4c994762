/*
 * Runs a notice from Show to its end: the subclass's Fill comes first, then the popup and its
 * sound, and closing asks GUIManager for the next notice once this one is gone.
 */
#include "notices/server/Notice.h"

#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

void Notice::OnCreate() {
    for (const Ref<Button>& button : {btnClose, btnOk}) {
        if (button) button->onClick.Connect(this, &Notice::Hide);
    }
}

void Notice::Show(const Json& informPopupData) {
    try {
        Fill(informPopupData);
    } catch (...) {
        // Removes the half-filled notice before the error goes on to the caller.
        node->DestroyNow();
        throw;
    }
    popupController->Show();
    if (!fanfare.empty()) SoundManager::instance->PlayOneShot(fanfare);
}

void Notice::Hide() {
    Close({GUIManager::instance, &GUIManager::GetInformPopup});
}

bool Notice::Close(Action onGone) {
    if (std::exchange(isHiding, true)) return false;
    popupController->HideAndDestroy(std::move(onGone));
    return true;
}

} // namespace velmora
