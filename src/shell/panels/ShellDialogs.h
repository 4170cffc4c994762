#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui_kit/dialogs/DiamondsConfirmationPopupController.h"
#include "ui_kit/dialogs/ErrorPopupController.h"
#include "ui_kit/dialogs/LoadingPopupController.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {

/// Opens the kit's dialogs, each in the layer where it belongs.
class ShellDialogs : public Component {
public:
    /// Requests that fail together share one dialog, whose button answers them all.
    void ShowError(const std::string& description, Action okCallback, const std::string& buttonText,
                   bool onCloseIgnoreAction);
    void ShowLoading(const std::string& description);
    void HideLoading();
    void Confirm(const std::string& description, Action confirmCallback, Action declineCallback);
    DiamondsConfirmationPopupController* ConfirmDiamonds(int amount, Action confirmCallback, Action declineCallback,
                                                         bool isDontShowAgainEnabled, const std::string& buttonTypes);
    void ShowTutorialPopup(const std::string& guideText, const std::string& btnText, Action onClickEvent);
    void ShowTutorialTooltip(const std::string& guideText);
    /// Says in passing that what she tapped leads nowhere.
    static void ShowUnavailable();

private:
    void OnCreate() override;

    struct ShownError {
        std::string description;
        std::string buttonText;
        Ref<PopupController> popup;
        std::shared_ptr<std::vector<Action>> callbacks;
    };

    PIECE(Node, panelContainer);
    PIECE(Node, dialogContainer);
    std::vector<ShownError> shownErrors;
    Ref<LoadingPopupController> loadingPopupHolder;
    Ref<TutorialTooltip> tutorialTooltipHolder;
};

} // namespace velmora
