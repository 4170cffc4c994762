#pragma once

#include <string>

#include "account/settings/SettingsView.h"
#include "core/net/TapGuard.h"

namespace velmora {

/// Changes the language of the interface, on the server and on the device.
class SettingsLanguagesView : public SettingsView {
public:
    void Open() override;

    /// The server has answered a change, one way or the other.
    Signal<> onAnswered;

private:
    void OnCreate() override;
    void OnClickLanguage(const std::string& lang);
    void OnClickChangeLanguage(const std::string& lang);

    TapGuard isChanging;
};

} // namespace velmora
