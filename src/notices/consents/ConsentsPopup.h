#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

class AgreementRow;

/// Asks the player to accept the server's agreements, and stays until the server has stored her answer.
class ConsentsPopup : public Component {
public:
    /// The one popup, made when there is none.
    static Ref<ConsentsPopup> Instance();
    /// Notes the agreements of a sign-in answer's "consents_for_asking".
    static void Offer(const Json& consents);

    void Show();

    /// The documents still to be accepted, by agreement id.
    static inline std::map<std::string, std::string> IdToLink;
    static inline std::string description;

private:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& scene);

    bool HasAgreed() const;
    void RefreshContinueButton();
    void OnClickContinue();
    void SendAgreements();
    void OnAgreementsDone(const Json& answer);

    static inline Ref<ConsentsPopup> instance;

    PIECE(PopupController, popupController);
    PIECE(Label, txtDescription);
    /// In the order in which their ids are posted.
    PIECES(AgreementRow, rows);
    PIECE(Button, btnContinue);
    TapGuard isButtonClicked;
};

} // namespace velmora
