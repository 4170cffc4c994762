#include "account/login/panels/ChooseServerRow.h"

#include "account/sign_in/Servers.h"
#include "core/pictures/IconsManager.h"

namespace velmora {

REGISTER_COMPONENT(ChooseServerRow);

void ChooseServerRow::OnCreate() {
    button->onClick.Connect(this, [this] { OnClickAction(); });
}

void ChooseServerRow::Populate(const std::string& version, Action onChoose) {
    OnClickAction = std::move(onChoose);
    txtName->SetText(Servers::DisplayName(version));
    if (SpritePtr flag = IconsManager::GetFlag(version)) imgFlag->SetSprite(std::move(flag));
}

} // namespace velmora
