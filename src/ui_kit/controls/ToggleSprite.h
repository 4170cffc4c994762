#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// A picture with two states, which a tap flips.
class ToggleSprite : public Component, public ClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

    /// After the flip; a listener may set the state again.
    Signal<> onClick;
    PROPERTY(SpritePtr, onSprite, {});
    PROPERTY(SpritePtr, offSprite, {});

private:
    void OnEnable() override { SetIsOn(isOn); }
    void OnPointerClick(const Pointer& pointer) override;

    /// Else its own node's.
    OPTIONAL_PIECE(Image, target);
    PROPERTY(bool, isOn, false);
    PROPERTY(bool, PlaySound, true);
    /// A name in "Sounds/".
    PROPERTY(std::string, CustomSound, "");
};

} // namespace velmora
