/*
 * Runs a settings page's request with the button locked and the loading circle shown from Submit
 * until the request ends.
 */
#include "account/settings/views/SettingsFormView.h"

#include "core/net/WebCom.h"

namespace velmora {

void SettingsFormView::OnCreate() {
    // A page that overrides OnCreate must call this one, or its button does nothing.
    btnSubmit->onClick.Connect(this, &SettingsFormView::OnSubmitClick);
}

void SettingsFormView::Submit(const std::string& route, PostFields fields, Callback<Json> onAnswer) {
    SetWaiting(true);
    // The handler names its own owner, which may outlive this page.
    WebCom::instance->Request(Forever(), route, std::move(fields), [onAnswer](const Json& answer) { onAnswer(answer); },
                              {.onEnd = {this, [this] { SetWaiting(false); }}});
}

void SettingsFormView::SetWaiting(bool isWaiting) {
    btnSubmit->SetInteractable(!isWaiting);
    goLoadingCircle->SetActive(isWaiting);
}

} // namespace velmora
