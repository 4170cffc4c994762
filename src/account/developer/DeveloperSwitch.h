#pragma once

#include "engine/ui/controls/Button.h"

namespace velmora {

class Login;
class LoginHoldDownChecker;
class LoginPanels;

/// Turns developer mode on at a hidden gesture: hold the version, and tap the screen's sides left, left, right, left.
/// A mouse is only one finger, so the arrow keys serve as the sides too.
class DeveloperSwitch : public Component {
public:
    enum class Side { Left, Right };

private:
    void OnCreate() override;
    void OnFrame() override;

    void DebugToggle(Side side);
    void TurnOn();

    PIECE(Login, login);
    PIECE(LoginPanels, loginPanels);
    PIECE(LoginHoldDownChecker, debugHoldDown);
    PIECE(Button, btnHiddenLeft);
    PIECE(Button, btnHiddenRight);
    PIECE(Button, btnDebug);
    PIECE(Node, debugPanel);
    size_t DebugToggleDeviceCounter = 0;
};

} // namespace velmora
