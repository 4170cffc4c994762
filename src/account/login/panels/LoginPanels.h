#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// The cards of the login tab, of which one shows at a time: the form, or one that leads back to it.
class LoginPanels : public Component {
public:
    void Show(const Node* panel);
    void ShowForm() { Show(loginPanel); }

private:
    void OnCreate() override;

    PIECE(Node, loginPanel);
    PIECES(Button, btnBack);
};

} // namespace velmora
