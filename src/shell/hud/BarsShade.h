#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Dims the header and the footer under a dialog of the scene or of a panel. Those lie below the bars, so their own dim
/// stops at them, and the bars would stay bright around a question that she is to answer first.
class BarsShade : public Component {
private:
    void OnLateFrame() override;
    static void Shade(Ref<Node>& cover, Node* bar, Color shade);

    Ref<Node> headerCover;
    Ref<Node> footerCover;
};

} // namespace velmora
