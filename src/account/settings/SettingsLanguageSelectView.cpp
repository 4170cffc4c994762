#include "account/settings/SettingsLanguageSelectView.h"

#include "core/state/PlayerData.h"

namespace velmora {

REGISTER_COMPONENT(SettingsLanguageSelectView);

void SettingsLanguageSelectView::OnCreate() {
    button->onClick.Connect(this, [this] { onClick(languageCode); });
    btnChange->onClick.Connect(this, [this] { onChangeClick(languageCode); });
}

void SettingsLanguageSelectView::ShowSelected(bool isSelected) {
    const bool isInUse = languageCode == PlayerData.lang;
    imgBackground->SetActive(isSelected);
    imgAlreadyUsed->SetActive(isInUse);
    btnChange->SetActive(isSelected && !isInUse);
}

} // namespace velmora
