#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// Shows and hides a dialog: the dimmed background comes first and goes last.
/// A dialog that is hidden, or on its way out, takes no taps.
class PopupController : public Component {
public:
    enum class Closing { None, Hide, Destroy };

    void Show();
    /// Fades out, deactivates the node and calls `onHidden`. A second hide meanwhile does all that at once.
    void Hide(Action onHidden = {});
    void HideAndDestroy(Action onHidden = {});

    // Without a fade or a sound.
    void ShowElements();
    void HideElements();

    /// The dialogs that show or fade now, for the shell, which dims its bars under those that lie below them.
    static std::vector<Ref<PopupController>>& Open();
    /// The dialog on top of those shown within `root`, which Back closes first; none when no dialog is up there.
    static PopupController* TopShownWithin(const Node& root);
    /// Back on a dialog does what her tap on its close button would do; one without such a button is hidden.
    void CloseForBack();
    /// Its dim as it shows now: the colour of its background, faded as far as the background is.
    Color Shade() const;

    Signal<> onShow;
    /// The hide has begun.
    Signal<> onHide;
    bool HidingInProgress = false;

    PIECE(BetweenAlpha, shaderAlphaTween);
    PIECE(BetweenAlpha, contentAlphaTween);
    OPTIONAL_PIECE(BetweenAlpha, panelAlphaTween);
    OPTIONAL_PIECE(BetweenScale, panelScaleTween);
    OPTIONAL_PIECE(BetweenScale, contentScaleTween);
    PROPERTY(float, showDelay, 0.2f);
    /// Starts invisible, so that it can lie in a scene and wait for `Show`.
    PROPERTY(bool, autoHide, true);
    /// What `btnClose` does without the help of a controller.
    PROPERTY(Closing, onClose, Closing::None);
    OPTIONAL_PIECE(Button, btnClose);

private:
    void OnCreate() override;

    void HideItems(bool destroyOnHide, Action onHidden);
    void FinishHide();
    void ToggleVisibility(bool show);
    void SetCatchesTaps(bool background, bool content);
    void CountAsOpen(bool isOpen);

    bool destroysOnHide = false;
    std::vector<Action> afterHide;
};

} // namespace velmora
