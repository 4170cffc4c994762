#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Base of the dialogs that ask one thing, take the first answer alone and destroy themselves.
class QuestionDialog : public Component {
public:
    bool ButtonClicked = false;

    PIECE(PopupController, popupController);
    PIECE(Label, questionText);
    PIECE(Label, agreeText);
    OPTIONAL_PIECE(Label, disagreeText);

protected:
    void Ask(const std::string& question);
    void NameButtons(std::string_view agreeTag, std::string_view disagreeTag);
    /// The dialog still exists while `answer` runs.
    void Answer(Action answer);
};

} // namespace velmora
