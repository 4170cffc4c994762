#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class BetweenAlpha;

/// The notes beside the create-lady view's buttons, which stay until one of the buttons has been used.
class CreateLadyHints : public Component {
public:
    /// Takes over from the tutorial's welcome: its dark layer lifts as the notes appear.
    void Show();
    void Hide();
    /// Out of sight at once, until `Show()`: the guide's welcome comes first, and its words would run over them.
    void HoldBack();

private:
    void RaiseFrameRate();

    PIECE(BetweenAlpha, tooltipCustom);
    PIECE(BetweenAlpha, imgTooltipOverlay);
    bool TooltipsVisible = true;
};

} // namespace velmora
