#pragma once

#include "engine/ui/controls/Toggle.h"
#include "ui_kit/dialogs/ConfirmationPopupController.h"

namespace velmora {

/// Asks before diamonds are spent. It does not remember "don't ask again": `SpendingPrompt` does.
class DiamondsConfirmationPopupController : public ConfirmationPopupController {
public:
    static constexpr const char* kTemplate = "Prefabs/Popups/DiamondsConfirmationPopup";

    void ShowDiamondsConfirmation(int amount, Action okCallback, Action cancelCallback = {},
                                  std::string_view buttonTypes = "Yes/No", bool isDontShowAgainEnabled = false);

    PIECE(Toggle, toggleDontShowAgain);
};

} // namespace velmora
