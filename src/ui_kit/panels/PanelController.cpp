/*
 * Fades a full-screen panel in and out, with two flags that turn away repeated calls. `Close`
 * starts the fades and returns; the end of the background's fade calls `FinishHide`, which
 * destroys the panel or resets it for another `Open`.
 */
#include "ui_kit/panels/PanelController.h"

#include "core/ports/ShellPort.h"
#include "core/ports/SoundPort.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(PanelController);

void PanelController::Open() {
    if (isPanelOpened || isHidingInProgress) return;
    Ports::shell->SetPerformance(Performance::High, 1);
    isPanelOpened = true;
    SetActive(true);
    if (backgroundAlphaTween) backgroundAlphaTween->Replay(true, 0);
    if (contentAlphaTween) contentAlphaTween->Replay(true, delayBetweenBackgroundAndContent);
    if (contentScaleTween) contentScaleTween->Replay(true, delayBetweenBackgroundAndContent);
    if (contentAlphaTween) contentAlphaTween->node->GetOrAdd<Group>()->SetCatchesTaps(true);
    if (btnClose && closesByButton) btnClose->onClick.Connect(this, &PanelController::Close);
    onShow();
    Ports::sound->PlayPopupOpen();
}

void PanelController::Close() {
    if (!isPanelOpened || isHidingInProgress) return;
    Ports::shell->SetPerformance(Performance::High, 1);
    isHidingInProgress = true;
    if (backgroundAlphaTween) {
        // Connected before the replay, so that the end of this fade cannot come first. The
        // background starts `delayBetweenBackgroundAndContent` after the content, the reverse of
        // `Open`.
        backgroundAlphaTween->OnFinish.ConnectOnce(this, &PanelController::FinishHide);
        backgroundAlphaTween->Replay(false, delayBetweenBackgroundAndContent);
    }
    if (contentAlphaTween) {
        contentAlphaTween->Replay(false, 0);
        // What has faded must not take a tap.
        contentAlphaTween->node->GetOrAdd<Group>()->SetCatchesTaps(false);
    }
    onStartHide();
    Ports::sound->PlayPopupClose();
    Ports::shell->DimGlowingButtons();
}

void PanelController::FinishHide() {
    onFinishHide();
    // A panel that destroys itself leaves both flags set, so a late `Open` or `Close` returns at
    // once.
    if (!hidesOnClose) return node->Destroy();
    isPanelOpened = isHidingInProgress = false;
    SetActive(false);
}

} // namespace velmora
