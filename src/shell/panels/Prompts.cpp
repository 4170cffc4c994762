/*
 * Puts two prompts before the player: a question whose agree button carries the caller's label,
 * and a hint that stands in for a control's first use. The hint is remembered in the device's
 * preferences under a key the caller chooses, so callers branch on the returned flag.
 */
#include "shell/panels/Prompts.h"

#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"

namespace velmora {

void OfferAction(const std::string& question, std::string_view actionTag, Action action) {
    auto* dialog = Templates::Create<ConfirmationPopupController>(ConfirmationPopupController::kTemplate,
                                                                  GUIManager::instance->panelContainer);
    Translation::SetTextByTag(dialog->agreeText, actionTag);
    Translation::SetTextByTag(dialog->disagreeText, "global_cancel");
    dialog->Show(question, std::move(action), {}, " ");
}

bool ShowFirstTimeHint(const std::string& preference, std::string_view hintTag) {
    Preferences& preferences = Platform::Current().preferences;
    // A guide's blocker would lie over the hint and hold her; the hint waits for a screen of her own.
    if (preferences.HasKey(preference) || Ports::tutorial->Exists()) return false;
    // Saved before the popup opens, so the next call finds the key and returns false. A call
    // turned away above leaves no key, and the hint stays due.
    preferences.SetString(preference, "1");
    preferences.Save();
    GUIManager::instance->ShowTutorialPopup(Translate(hintTag), Translate("global_ok"), {});
    return true;
}

} // namespace velmora
