#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Puts the keyboard away when the page around its node's input field is dragged. The field passes drags on itself.
class InputFieldInScrollRect : public Component {
private:
    void OnLateFrame() override;
};

} // namespace velmora
