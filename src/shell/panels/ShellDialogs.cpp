/*
 * Creates the kit's dialogs from their templates, errors and loading under `dialogContainer`,
 * questions and guide popups under `panelContainer`. Most calls make a new dialog, but three kinds
 * are remembered between calls: an equal error joins the one that shows, a new loading popup
 * replaces the last, and the tooltip is filled again while it still hangs among the panels.
 * Missing scenes and templates end in a passing notification instead.
 */
#include "shell/panels/ShellDialogs.h"

#include "core/text/Translation.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "shell/GUIManager.h"
#include "ui_kit/guide/TutorialPopup.h"

namespace velmora {
namespace {

template <class Dialog>
Ref<Dialog> Create(Node* parent) {
    return Templates::Create<Dialog>(Dialog::kTemplate, parent);
}

} // namespace

REGISTER_COMPONENT(ShellDialogs);

void ShellDialogs::OnCreate() {
    Scenes::onMissing.Connect(this, ShowUnavailable);
    Templates::Missing().Connect(this, ShowUnavailable);
}

void ShellDialogs::ShowUnavailable() {
    GUIManager::instance->ShowNotification(Translate("global_unavailable"));
}

void ShellDialogs::ShowError(const std::string& description, Action okCallback, const std::string& buttonText,
                             bool onCloseIgnoreAction) {
    // Drops the entries that can take no further callback: the popup is gone or hiding, or its
    // button was answered, which leaves the list empty. A late failure that joined one of these
    // would never get its answer.
    std::erase_if(shownErrors, [](const ShownError& error) {
        return !error.popup || error.popup->HidingInProgress || error.callbacks->empty();
    });
    // Text and button must both match. When three requests fail alike, the first creates the
    // dialog, the other two only add their callbacks, and one press runs all three in order of
    // arrival. The dialog keeps the `onCloseIgnoreAction` of the first.
    for (const ShownError& error : shownErrors) {
        if (error.description == description && error.buttonText == buttonText) {
            return error.callbacks->push_back(std::move(okCallback));
        }
    }

    const auto dialog = Create<ErrorPopupController>(dialogContainer);
    // Shared by the entry and the button's action, so callbacks added later reach a dialog that is
    // already showing.
    const auto callbacks = std::make_shared<std::vector<Action>>(1, std::move(okCallback));
    const auto answerAll = [callbacks] {
        // The list is emptied before the first callback runs. A callback that raises the same
        // error again thus finds this entry spent and gets a new dialog, and nothing is added to
        // the list being walked.
        for (const Action& callback : std::exchange(*callbacks, {})) callback();
    };
    shownErrors.push_back({description, buttonText, dialog->node->Get<PopupController>(), callbacks});
    dialog->Show(description, {this, answerAll}, buttonText, onCloseIgnoreAction);
}

void ShellDialogs::ShowLoading(const std::string& description) {
    HideLoading();
    loadingPopupHolder = Create<LoadingPopupController>(dialogContainer);
    loadingPopupHolder->Show(description);
}

void ShellDialogs::HideLoading() {
    // The field is cleared before the popup hides, so a second call finds nothing to do.
    if (const auto dialog = std::exchange(loadingPopupHolder, nullptr)) dialog->popupController->HideAndDestroy();
}

void ShellDialogs::Confirm(const std::string& description, Action confirmCallback, Action declineCallback) {
    Create<ConfirmationPopupController>(panelContainer)
        ->Show(description, std::move(confirmCallback), std::move(declineCallback));
}

DiamondsConfirmationPopupController* ShellDialogs::ConfirmDiamonds(int amount, Action confirmCallback,
                                                                   Action declineCallback, bool isDontShowAgainEnabled,
                                                                   const std::string& buttonTypes) {
    const auto dialog = Create<DiamondsConfirmationPopupController>(panelContainer);
    dialog->ShowDiamondsConfirmation(amount, std::move(confirmCallback), std::move(declineCallback), buttonTypes,
                                     isDontShowAgainEnabled);
    return dialog;
}

void ShellDialogs::ShowTutorialPopup(const std::string& guideText, const std::string& btnText, Action onClickEvent) {
    const Ref<TutorialPopup> popup = Templates::Create<TutorialPopup>("Prefabs/Tutorial/TutorialPopup", panelContainer);
    popup->Populate(guideText, btnText, std::move(onClickEvent));
    popup->popupController->Show();
}

void ShellDialogs::ShowTutorialTooltip(const std::string& guideText) {
    // One that closed with the panels in this very frame is still alive, but no longer among them.
    if (!tutorialTooltipHolder || tutorialTooltipHolder->node->Parent() != panelContainer) {
        tutorialTooltipHolder = Templates::Create<TutorialTooltip>("Prefabs/Tutorial/TutorialTooltip", panelContainer);
    }
    tutorialTooltipHolder->Populate(guideText);
}

} // namespace velmora
