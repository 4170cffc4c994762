#pragma once

#include "ui_kit/dialogs/QuestionDialog.h"

namespace velmora {

/// A message with one button.
class ErrorPopupController : public QuestionDialog {
public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ErrorPopup";

    /// Closing the dialog runs `callback` too, unless `ignoreActionOnClose`.
    void Show(const std::string& question, Action callback = {}, const std::string& buttonText = {},
              bool ignoreActionOnClose = false);
    void OnClickOk() { Answer(okCallback); }
    void OnClose() { Answer(shouldIgnoreActionOnClose ? Action{} : okCallback); }

private:
    void OnCreate() override;

    PIECE(Button, btnOk);
    PIECE(Button, btnClose);
    Action okCallback;
    bool shouldIgnoreActionOnClose = false;
};

} // namespace velmora
