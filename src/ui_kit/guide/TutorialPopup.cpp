/*
 * Fills a dialog with two texts and keeps an action for its one button. A press is connected both
 * to destroying the dialog's node and to running the action, which each Populate replaces.
 */
#include "ui_kit/guide/TutorialPopup.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(TutorialPopup);

void TutorialPopup::OnCreate() {
    btnOk->onClick.ConnectBuiltIn(this, &TutorialPopup::DestroyMe);
    btnOk->onClick.ConnectBuiltIn(this, &TutorialPopup::OnClick);
}

void TutorialPopup::Populate(const std::string& guideText, const std::string& btnText, Action onClickEvent) {
    Translation::SetText(txtInfo, guideText);
    Translation::SetText(txtButton, btnText);
    onClick = std::move(onClickEvent);
}

void TutorialPopup::OnClick() {
    onClick();
}

void TutorialPopup::DestroyMe() {
    node->Destroy();
}

} // namespace velmora
