/*
 * Prefills a name field, and hands its text to the callback of the latest `Show` once the length
 * is valid.
 */
#include "avatar/wardrobe/outfits/OutfitNameDialog.h"

#include "avatar/wardrobe/outfits/OutfitData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(OutfitNameDialog);

void OutfitNameDialog::OnCreate() {
    btnConfirmName->onClick.Connect(this, &OutfitNameDialog::Submit);
    inputOutfitName->onSubmit.Connect(this, &OutfitNameDialog::Submit);
}

void OutfitNameDialog::Show(const std::string& name, Callback<std::string> onName) {
    onSubmit = std::move(onName);
    SetActive(true);
    inputOutfitName->SetText(name);
    popupController->Show();
    inputOutfitName->Focus();
    inputOutfitName->SelectAll();
}

// The button and the field's own submit both end here. A name outside 1 to 30 only raises the
// error popup, and the dialog stays up with the text still in it.
void OutfitNameDialog::Submit() {
    const std::string name = inputOutfitName->Text();
    if (OutfitData::IsValidName(name)) return onSubmit(name);
    GUIManager::instance->ShowErrorPopup(
        Translate("global_name_validation", OutfitData::MinNameLength, OutfitData::MaxNameLength));
}

} // namespace velmora
