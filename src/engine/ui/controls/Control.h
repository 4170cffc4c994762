#pragma once

#include <string>

#include "base/Color.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// What buttons, toggles, sliders and fields share: being their own tap target, and a pressed and a disabled look.
class Control : public Component, public TapArea, public PressHandler, public ClickHandler, public FocusHandler {
public:
    /// Any button, toggle or dropdown has taken a tap; fires ahead of its own signal. This is where sounds are played.
    static Signal<Ref<Control>>& Tapped();

    /// Its own switch. A control that is not interactable still keeps taps from what lies behind it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Enabled and interactable, inside groups that are all interactable too.
    bool AcceptsInput() const;
    bool IsPressed() const { return fingersDown > 0; }

    /// Makes it the control that receives the keyboard.
    void Select();
    bool IsSelected() const;

    /// The name of its tap sound; empty for none.
    PROPERTY(std::string, sound, "Tap");
    /// Multiplied into every graphic of the control; white turns the look off.
    PROPERTY(Color, pressedTint, {0.9f, 0.88f, 0.9f, 1});
    PROPERTY(Color, disabledTint, {0.82f, 0.82f, 0.82f, 0.55f});

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer&) override {}
    void OnPropertyChanged() override { RefreshLook(); }

protected:
    void OnEnable() override { RefreshLook(); }
    void OnDisable() override;

    /// Shows whether it is pressed or disabled.
    virtual void RefreshLook();
    void Tint(Color tint);

private:
    PROPERTY(bool, interactable, true);
    Color shownTint;
    int fingersDown = 0;
};

} // namespace velmora
