#pragma once

#include "account/settings/SettingsView.h"
#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class SettingsChangeLadyNameView;
class SettingsLanguagesView;
class SettingsMenuView;
class SettingsProfileView;

/// The settings panel: it leads from page to page, and hands the pages what the server keeps.
class SettingsController : public PanelController, public Receiver<SettingsRequest> {
public:
    static constexpr char kTemplate[] = "Prefabs/Panels/Settings";

    void Receive(const SettingsRequest& request) override { openAtProfile = request.atProfile; }
    void Open() override;
    void OpenSettingsView(SettingsView* view);
    void GetSettingData();

    PIECE(SettingsProfileView, profileView);
    // The tutorial hides these.
    PIECE(Node, goBtnAccountSettings);
    PIECE(Node, goBtnAboutSettings);
    PIECE(Node, goBtnHelpSettings);
    PIECE(Node, goBtnContactUs);

private:
    static constexpr int kDebugTaps = 6;

    void OnCreate() override;
    void OnSettingDataDone(const Json& answer);
    void OpenCreateAccontPopup();
    void OnClickBack();
    void OpenFeedback(const std::string& kind);
    void CountDebugTap(int& tapsLeft);

    PIECE(Label, txtTitle);
    PIECE(Label, txtVersion);
    PIECE(Button, backButton);
    PIECE(Button, btnTitle);
    PIECE(Button, btnFeedback);
    PIECE(Button, btnPaymentFeedback);
    PIECE(Button, btnEditConsent);

    PIECE(SettingsView, firstView);
    PIECE(SettingsMenuView, menuView);
    PIECE(SettingsView, accountSettingsView);
    PIECE(SettingsChangeLadyNameView, changeLadyNameView);
    PIECE(SettingsLanguagesView, languageView);
    /// The entries that need a password, which an account of Facebook's does not have.
    PIECES(Node, passwordEntries);

    Ref<SettingsView> currentSettingsView;
    TapGuard isWaitingForRequest;
    int titleTapsLeft = kDebugTaps;
    bool openAtProfile = false;
    int musicTapsLeft = kDebugTaps;
};

} // namespace velmora
