#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// A floor's number in the picker.
class FloorButtonComponent : public Component {
public:
    void SetAsClickedButton(bool isClicked);

    PIECE(Button, button);
    PIECE(Label, floorNumberText);

private:
    PIECE(Node, goPressed);
    PROPERTY(Color, normalTextColor, {});
    PROPERTY(Color, markedTextColor, {});
};

} // namespace velmora
