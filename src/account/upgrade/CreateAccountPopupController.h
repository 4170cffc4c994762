#pragma once

#include <string>

#include "account/sign_in/SignInMethod.h"
#include "core/net/PostFields.h"
#include "core/net/TapGuard.h"
#include "shell/panels/Receiver.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

class Checkbox;
class InputField;
class InvalidActionEffect;
class PopupController;

/// Turns a guest's account into a full one, by a user name and a password or by an outside identity.
class CreateAccountPopupController : public PanelController, public Receiver<CreateAccountRequest> {
public:
    static constexpr char kTemplate[] = "Prefabs/Panels/CreateAccount";

    void Receive(const CreateAccountRequest& request) override { actionLogout = request.logout; }
    void Open() override;
    /// With `logout`, the player is logged out afterwards, whether she saves her account or not.
    void Open(bool logout);

    /// For a platform whose Apple sign-in delivers an identity token; the desktop has none.
    void CreateWithAppleRequest(const std::string& apple_user_id, const std::string& apple_identity_token);

    Action OnDeclineCreatePopup;

private:
    void OnCreate() override;

    bool AgreedWithGDPR();
    void OnMainCreateClick();
    void OnBackClick();
    void OnDecline();

    void OnClickCreateAccount();
    void ConnectWithFacebook();
    void OnFacebookInitializeDone();
    void CreateWithFbRequest(const std::string& fbToken);
    void Link(const std::string& route, PostFields fields, SignInKind kind);
    void Send(const std::string& route, PostFields fields, const SignInMethod& method);
    void UpdateGuestAccountDone(const Json& answer);
    void HandleError(const Json& answer);

    PIECE(PopupController, mainViewPopupController);
    PIECE(Checkbox, checkboxTermsAndConditions);
    PIECE(Checkbox, checkboxPrivacyPolicy);
    PIECE(Checkbox, checkboxMarketingConsent);
    PIECE(InvalidActionEffect, invalidTermsAndConditions);
    PIECE(InvalidActionEffect, invalidPrivacyPolicy);
    PIECE(Button, btnMainCreate);
    PIECE(Button, FBLoginHolder);
    PIECE(Button, btnDecline);

    PIECE(PopupController, createAccountPopupController);
    PIECE(InputField, username);
    PIECE(InputField, password);
    PIECE(InputField, email);
    PIECE(InvalidActionEffect, invalidUsername);
    PIECE(InvalidActionEffect, invalidPassword);
    PIECE(InvalidActionEffect, invalidEmail);
    PIECE(Button, btnCreateAccount);
    PIECE(Button, btnBack);

    bool actionLogout = false;
    TapGuard isSending;
};

} // namespace velmora
