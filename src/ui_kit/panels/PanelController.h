#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// Base of the full-screen panels, which fade in once and destroy themselves when they have faded out; a panel
/// that a scene holds and opens again says `hidesOnClose="true"` and is only hidden.
/// An override of `Open` or `Close` calls this one.
class PanelController : public Component {
public:
    virtual void Open();
    virtual void Close();

    Signal<> onShow;
    Signal<> onStartHide;
    Signal<> onFinishHide;
    bool isPanelOpened = false;
    bool isHidingInProgress = false;

    OPTIONAL_PIECE(BetweenAlpha, backgroundAlphaTween);
    OPTIONAL_PIECE(BetweenAlpha, contentAlphaTween);
    OPTIONAL_PIECE(BetweenScale, contentScaleTween);
    /// Calls `Close`. A panel whose button does something else first says `closesByButton="false"`.
    OPTIONAL_PIECE(Button, btnClose);
    PROPERTY(bool, closesByButton, true);
    PROPERTY(bool, hidesOnClose, false);
    PROPERTY(float, delayBetweenBackgroundAndContent, 0.06f);

private:
    void FinishHide();
};

} // namespace velmora
