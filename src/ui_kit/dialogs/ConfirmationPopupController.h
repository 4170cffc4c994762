#pragma once

#include "ui_kit/dialogs/QuestionDialog.h"

namespace velmora {

/// A question with a button to agree and one to decline.
class ConfirmationPopupController : public QuestionDialog {
public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ConfirmationPopup";

    /// `buttonTypes` is "Yes/No" or "Ok/Cancel"; anything else keeps the words that the buttons have.
    void Show(const std::string& question, Action okCallback, Action cancelCallback = {},
              std::string_view buttonTypes = "Yes/No");
    void OnClickOk() { Answer(onOk); }
    void OnClickCancel() { Answer(onCancel); }

private:
    void OnCreate() override;

    PIECE(Button, btnOk);
    PIECE(Button, btnCancel);
    Action onOk;
    Action onCancel;
};

} // namespace velmora
