#pragma once

#include "engine/ui/controls/Button.h"

namespace velmora {

/// Gives its node's button a deeper press or another sound. Every button already has a press and a tap of its own.
class ButtonScaler : public Component {
public:
    Button* ButtonCache() const { return node->Get<Button>(); }

    /// The scale while pressed.
    PROPERTY(float, to, 0.9f);
    PROPERTY(bool, PlaySound, true);
    /// A name in "Sounds/".
    PROPERTY(std::string, CustomSound, "");

private:
    void OnStarted() override;
    void OnDestroy() override;
};

} // namespace velmora
