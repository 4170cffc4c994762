/*
 * Serves all the guide rows with one menu: opening it stores the guide's id and name, which the
 * two buttons read when tapped. Opening it for another guide therefore redirects both buttons.
 */
#include "account/guides/GuidesOptionsMenu.h"

#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(GuidesOptionsMenu);

void GuidesOptionsMenu::OnCreate() {
    btnAskQuestion->onClick.Connect(this, [this] { GUIManager::instance->OpenChatWithAnotherLady(ladyId, ladyName); });
    btnGuideProfile->onClick.Connect(this, [this] { GUIManager::instance->OpenProfile({.ladyId = ladyId}); });
}

void GuidesOptionsMenu::OpenGuideMenu(const Node* location, const GuideData& guideData) {
    ladyId = guideData.ladyId;
    ladyName = guideData.ladyName;
    txtName->SetText(ladyName);
    dropdownController->Open(location);
}

} // namespace velmora
