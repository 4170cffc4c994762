#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// One of the two tabs at the top of the login screen.
class LoginHeaderButton : public Component {
public:
    void SetSelected(bool isSelected);

    PIECE(Button, button);

private:
    PIECE(Label, txtTitle);
    PROPERTY(Color, activeColor, {});
    PROPERTY(Color, inActiveColor, {});
};

} // namespace velmora
