#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// One place of a `SwitchExpandableButtons`: "Kit/Controls/SwitchOption". Its node is named after the option that it
/// shows.
class SwitchExpandableButton : public Component {
public:
    /// Exchanges names, icons and priorities.
    void SwapWith(SwitchExpandableButton& other);

    PROPERTY(int, SortPriority, 0);
    PROPERTY(int, tweenPositionOffset, 100);
    PIECE(Image, imgButtonIcon);
    PIECE(Button, button);
};

} // namespace velmora
