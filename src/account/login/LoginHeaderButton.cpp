/*
 * Marks a tab's title as selected or not by its color alone.
 */
#include "account/login/LoginHeaderButton.h"

namespace velmora {

REGISTER_COMPONENT(LoginHeaderButton);

void LoginHeaderButton::SetSelected(bool isSelected) {
    txtTitle->SetColor(isSelected ? activeColor : inActiveColor);
}

} // namespace velmora
