#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Toggle.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Asks for the licence agreement at the very first start, or for consent to personalised advertising.
class AdsConsentPopup : public Component {
public:
    enum class ConsentType { FirstGameRunConsent, AdsConsent };

    static constexpr char IsFirstGameRunConsentShownPrefsKey[] = "isFirstGameRunConsentShown";
    static constexpr char IsFirstAdConsentShownPrefsKey[] = "isFirstAdConsentShown";
    static constexpr char IsAdsConsentAcceptedPrefsKey[] = "isAdsConsentAccepted";

    /// The one popup, made when there is none.
    static Ref<AdsConsentPopup> Instance();
    /// Brings the stored answers into `PlayerData`. What was never asked counts as refused.
    static void InitializePlayerPrefs();

    void Show(ConsentType type, Action onConfirm = {});

private:
    void OnCreate() override;
    void OnConfirmClick();
    void StoreAnswer();
    void Hide();

    static inline Ref<AdsConsentPopup> instance;

    PIECE(PopupController, popupController);
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
    PIECE(Node, licenseContent);
    PIECE(Node, adsContent);
    PIECE(Toggle, checkboxAdsConsent);
    PIECE(Button, btnPrivacyPolicy);
    PIECE(Button, btnTermsAndConditions);
    PIECE(Button, btnConfirm);
    ConsentType currentType = ConsentType::FirstGameRunConsent;
    Action onConfirmClick;
    bool isConfirmPressed = false;
};

} // namespace velmora
