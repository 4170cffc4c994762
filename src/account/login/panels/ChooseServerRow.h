#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace velmora {

/// A server in the chooser: its flag and its name.
class ChooseServerRow : public Component {
public:
    void Populate(const std::string& version, Action onChoose);

private:
    void OnCreate() override;

    PIECE(Button, button);
    PIECE(Image, imgFlag);
    PIECE(Label, txtName);
    Action OnClickAction;
};

} // namespace velmora
