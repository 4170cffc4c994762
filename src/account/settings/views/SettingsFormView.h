#pragma once

#include <string>

#include "account/settings/SettingsView.h"
#include "base/Json.h"
#include "core/net/PostFields.h"

namespace velmora {

/// A page of the settings whose one button sends a request, and rests until that has ended.
class SettingsFormView : public SettingsView {
protected:
    void OnCreate() override;
    virtual void OnSubmitClick() = 0;

    void Submit(const std::string& route, PostFields fields, Callback<Json> onAnswer);

private:
    void SetWaiting(bool isWaiting);

    PIECE(Button, btnSubmit);
    PIECE(Node, goLoadingCircle);
};

} // namespace velmora
