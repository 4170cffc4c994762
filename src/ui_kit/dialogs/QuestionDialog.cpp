#include "ui_kit/dialogs/QuestionDialog.h"

#include "core/text/Translation.h"

namespace velmora {

void QuestionDialog::Ask(const std::string& question) {
    Translation::SetText(questionText, question);
    ButtonClicked = false;
    popupController->Show();
}

void QuestionDialog::NameButtons(std::string_view agreeTag, std::string_view disagreeTag) {
    Translation::SetTextByTag(agreeText, agreeTag);
    Translation::SetTextByTag(disagreeText, disagreeTag);
}

void QuestionDialog::Answer(Action answer) {
    if (std::exchange(ButtonClicked, true)) return;
    // The hide comes first, so that an answer that throws leaves no dead dialog over the screen.
    popupController->HideAndDestroy();
    answer();
}

} // namespace velmora
