#include "account/login/panels/LoginPanels.h"

namespace velmora {

REGISTER_COMPONENT(LoginPanels);

void LoginPanels::OnCreate() {
    for (const Ref<Button>& button : btnBack) button->onClick.Connect(this, &LoginPanels::ShowForm);
}

void LoginPanels::Show(const Node* panel) {
    for (Node* child : node->Children()) child->SetActive(child == panel);
}

} // namespace velmora
