#pragma once

#include "engine/ui/controls/Button.h"

namespace velmora {

/// On a button: loads the scene named after the street that was entered last, without the shell's cover.
class EnterScene : public Component {
public:
    void EnterSceneLevel();

private:
    void OnCreate() override { button->onClick.Connect(this, &EnterScene::EnterSceneLevel); }

    PIECE(Button, button);
};

} // namespace velmora
