/*
 * Runs a dialog through showing, fading and hidden, and keeps a shared list of the dialogs that
 * are up. `Show` and `ShowElements` put a dialog on the list, and `HideElements` takes it off. An
 * animated hide goes through `HideItems`, then `FinishHide` when the background's fade ends.
 * `HidingInProgress` tells that fade from the one of `Show`, and `afterHide` gathers the callbacks
 * to run at the end.
 */
#include "ui_kit/panels/PopupController.h"

#include <algorithm>

#include "base/Errors.h"
#include "core/ports/ShellPort.h"
#include "core/ports/SoundPort.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(PopupController);

void PopupController::OnCreate() {
    // This also fires when the fade of `Show` ends; `FinishHide` then finds `HidingInProgress`
    // false and does nothing.
    shaderAlphaTween->OnFinish.ConnectBuiltIn(this, &PopupController::FinishHide);
    if (btnClose && onClose != Closing::None) {
        btnClose->onClick.Connect(this, [this] { onClose == Closing::Hide ? Hide() : HideAndDestroy(); });
    }
    if (autoHide) ToggleVisibility(false);
}

std::vector<Ref<PopupController>>& PopupController::Open() {
    static std::vector<Ref<PopupController>> open;
    // A dialog destroyed without being hidden leaves an empty reference, dropped here before a
    // caller can dereference it.
    std::erase_if(open, [](const Ref<PopupController>& popup) { return !popup; });
    return open;
}

PopupController* PopupController::TopShownWithin(const Node& root) {
    const std::vector<Ref<PopupController>>& open = Open();
    // Searched from the back, since the dialog that joined last counts as the top one.
    for (auto popup = open.rbegin(); popup != open.rend(); ++popup) {
        const Node& dialog = *(*popup)->node;
        if (dialog.IsWithin(&root) && dialog.IsActiveInTree() && !(*popup)->HidingInProgress) return popup->Get();
    }
    return nullptr;
}

void PopupController::CloseForBack() {
    // A close button that is shut for now, as while her last tap is being answered, keeps the dialog up.
    if (btnClose && btnClose->node->IsActiveInTree()) {
        if (btnClose->AcceptsInput()) btnClose->onClick();
        return;
    }
    Hide();
}

void PopupController::CountAsOpen(bool isOpen) {
    std::vector<Ref<PopupController>>& open = Open();
    const auto ours = std::ranges::find_if(open, [this](const Ref<PopupController>& popup) { return popup == this; });
    // A dialog already on the list keeps its place, so showing it again does not move it to the
    // top.
    if (isOpen && ours == open.end()) open.emplace_back(this);
    if (!isOpen && ours != open.end()) open.erase(ours);
}

Color PopupController::Shade() const {
    const Node& shader = *shaderAlphaTween->node;
    const Graphic* graphic = shader.Get<Graphic>();
    if (!graphic || !shader.IsActiveInTree()) return Color{0, 0, 0, 0};
    Color shade = graphic->GetColor();
    // Multiplies in the alpha of the groups from the background up to the dialog's own node, that
    // one included. A colour of alpha 0.6 under a group at 0.5 gives 0.3.
    for (const Node* faded = &shader; faded; faded = faded->Parent()) {
        if (const Group* group = faded->Get<Group>()) shade.a *= group->Alpha();
        if (faded == node) break;
    }
    return shade;
}

void PopupController::Show() {
    Ports::shell->SetPerformance(Performance::High, 1);
    HidingInProgress = destroysOnHide = false;
    // Showing again during a hide cancels it: the callbacks still waiting are dropped without
    // being called.
    afterHide.clear();
    CountAsOpen(true);
    SetActive(true);
    SetCatchesTaps(true, true);
    shaderAlphaTween->Replay(true, 0);
    const std::array<BetweenBase*, 4> tweens{panelAlphaTween, panelScaleTween, contentAlphaTween, contentScaleTween};
    for (BetweenBase* tween : tweens) {
        if (tween) tween->Replay(true, showDelay);
    }
    onShow();
    Ports::sound->PlayPopupOpen();
}

void PopupController::Hide(Action onHidden) {
    Ports::shell->SetPerformance(Performance::High, 1);
    HideItems(false, std::move(onHidden));
}

void PopupController::HideAndDestroy(Action onHidden) {
    HideItems(true, std::move(onHidden));
}

void PopupController::ShowElements() {
    HidingInProgress = destroysOnHide = false;
    afterHide.clear();
    CountAsOpen(true);
    SetActive(true);
    ToggleVisibility(true);
}

void PopupController::HideElements() {
    // `FinishHide` clears the flag and calls back here, so the second pass does the actual hiding.
    if (HidingInProgress) return FinishHide();
    ToggleVisibility(false);
    SetActive(false);
    CountAsOpen(false);
}

void PopupController::HideItems(bool destroyOnHide, Action onHidden) {
    // On an inactive dialog nothing happens, and `onHidden` is not called.
    if (!IsActive()) return;
    // Once a destroying hide has been asked for, a plain `Hide` during the fade cannot take it
    // back.
    destroysOnHide |= destroyOnHide;
    afterHide.push_back(std::move(onHidden));
    Ports::sound->PlayPopupClose();
    // One that was never shown has nothing to fade, and would flash up if it did.
    const bool isInvisible = shaderAlphaTween->Factor <= 0 && !shaderAlphaTween->IsEnabled() && autoHide;
    // The exchange stands first so that the flag is set even for an invisible dialog; without it
    // `FinishHide` would return early.
    if (std::exchange(HidingInProgress, true) || isInvisible) return FinishHide();

    SetCatchesTaps(true, false);
    // With a `showDelay` of 0.2 the content starts to fade at once, the panel after 0.2 and the
    // background after 0.4.
    if (panelAlphaTween) panelAlphaTween->Replay(false, showDelay);
    contentAlphaTween->Replay(false, 0);
    shaderAlphaTween->Replay(false, 2 * showDelay);
    onHide();
}

void PopupController::FinishHide() {
    if (!std::exchange(HidingInProgress, false)) return;
    HideElements();
    if (destroysOnHide) node->Destroy();
    // The list is emptied before the callbacks run, so one that shows or hides this dialog again
    // does not disturb the loop.
    for (const Action& action : std::exchange(afterHide, {})) Guarded("the end of a dialog's hide", action);
}

void PopupController::ToggleVisibility(bool show) {
    for (BetweenAlpha* tween : {shaderAlphaTween, contentAlphaTween, panelAlphaTween}) {
        if (tween) tween->SnapTo(show);
    }
    SetCatchesTaps(show, show);
}

void PopupController::SetCatchesTaps(bool background, bool content) {
    contentAlphaTween->node->GetOrAdd<Group>()->SetCatchesTaps(content);
    if (panelAlphaTween) panelAlphaTween->node->GetOrAdd<Group>()->SetCatchesTaps(content);
    node->GetOrAdd<Group>()->SetCatchesTaps(background);
}

} // namespace velmora
