#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Dims the header, its pull-down sheet and the footer under a dialog of the scene or of a panel. Those lie below the
/// bars, so their own dim stops at them, and the bars would stay bright around a question that she is to answer first.
/// The bars darken as a whole, rather than under a cover of their rectangle: the level's medal hangs below the header,
/// and a tab's crown and its flag rise above the footer, over the scene that the dialog dims already.
class BarsShade : public Component {
private:
    void OnLateFrame() override;
    void Shade(Node* bar, bool isShaded) const;

    MaterialPtr material = std::make_shared<Material>();
};

} // namespace velmora
