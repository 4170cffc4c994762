/*
 * Sends the trimmed name and, once it is accepted, carries it into the player's data, the shell
 * and the home screen. GUIManager owns the answer's callback, so the name is adopted even if this
 * page has gone; only clearing the input and raising onRenamed need the page.
 */
#include "account/settings/views/SettingsChangeLadyNameView.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "home/screen/LadyInfoPanel.h"
#include "home/screen/ProfileController.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

void UpdateHomeLadyName() {
    // The home screen may be absent, or may be showing another player's profile, whose lady must
    // keep her own name.
    if (!ProfileController::instance || !StaticData.IsOwnProfileSelected()) return;
    Translation::SetText(ProfileController::instance->ladyInfo->txtLadyName, PlayerData.lady_name);
}

void AdoptName(const std::string& name) {
    PlayerData.lady_name = name;
    GUIManager::instance->UpdatePlayerResources();
    UpdateHomeLadyName();
}

} // namespace

REGISTER_COMPONENT(SettingsChangeLadyNameView);

void SettingsChangeLadyNameView::SetRenamePrice(int price) {
    txtDiamondsPrice->SetText(std::to_string(price));
    // A price of zero hides these objects, though the label's text is still set to "0".
    for (const Ref<Node>& object : goPriceToggleObjects) object->SetActive(price > 0);
}

void SettingsChangeLadyNameView::OnSubmitClick() {
    const std::string name(Trim(inpNewName->Text()));
    if (name.empty()) return;
    const auto onAnswer = [view = Ref(this), name](const Json& answer) {
        NotifyMessage(answer);
        if (!IsAccepted(answer)) return;
        AdoptName(name);
        if (!view) return;
        view->inpNewName->SetText("");
        view->onRenamed();
    };
    Submit("settings/changeName", {{"newName", name}}, {GUIManager::instance, onAnswer});
}

} // namespace velmora
