#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Keeps its node and the scene inside the screen's safe area, and masks what lies above and below.
class ScreenSafeAreaResizer : public Component {
public:
    static bool HaveNotch();

private:
    void OnCreate() override;
    void Fit();

    PIECE(Node, rectTopMask);
    PIECE(Node, rectBottomMask);
};

} // namespace velmora
