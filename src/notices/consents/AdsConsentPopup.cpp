/*
 * Puts one of two questions, the licence agreement or the advertising consent, and keeps the
 * answers both in PlayerData and in the device's preferences. InitializePlayerPrefs fills
 * PlayerData, from which Show sets the box. A confirmation is stored according to the type given
 * to the last Show, then the popup hides and the caller's action runs.
 */
#include "notices/consents/AdsConsentPopup.h"

#include "core/ports/AdsPort.h"
#include "core/state/PlayerData.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "ui_kit/controls/ServerLink.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {
namespace {

// Hands the value back, so that a caller can set the preference and its PlayerData field in one
// statement.
bool SetPlayerPref(const std::string& key, bool value) {
    Platform::Current().preferences.SetInt(key, value);
    return value;
}

// A missing key is written as false at its first reading, so it exists from then on.
bool GetPlayerPref(const std::string& key) {
    const Preferences& preferences = Platform::Current().preferences;
    return preferences.HasKey(key) ? preferences.GetInt(key) != 0 : SetPlayerPref(key, false);
}

} // namespace

REGISTER_COMPONENT(AdsConsentPopup);

Ref<AdsConsentPopup> AdsConsentPopup::Instance() {
    return SingleView(instance, "Prefabs/Info/AdsConsentPopup", GUIManager::instance->goScreenSafeAreaContainer);
}

void AdsConsentPopup::InitializePlayerPrefs() {
    PlayerData.isFirstGameRunConsentShown = GetPlayerPref(IsFirstGameRunConsentShownPrefsKey);
    PlayerData.isFirstAdConsentShown = GetPlayerPref(IsFirstAdConsentShownPrefsKey);
    PlayerData.isAdsConsentAccepted = GetPlayerPref(IsAdsConsentAcceptedPrefsKey);
}

void AdsConsentPopup::OnCreate() {
    btnConfirm->onClick.Connect(this, &AdsConsentPopup::OnConfirmClick);
    btnPrivacyPolicy->onClick.Connect(this, [] { ServerLink::Open("privacy"); });
    btnTermsAndConditions->onClick.Connect(this, [] { ServerLink::Open("terms"); });
}

void AdsConsentPopup::Show(ConsentType type, Action onConfirm) {
    currentType = type;
    onConfirmClick = std::move(onConfirm);

    const bool isAboutAds = type == ConsentType::AdsConsent;
    txtTitle->SetTextTag(isAboutAds ? "ads_consent_title" : "user_license_agreement_title");
    txtDescription->SetTextTag(isAboutAds ? "ads_consent_description" : "user_license_agreement_description");
    adsContent->SetActive(isAboutAds);
    licenseContent->SetActive(!isAboutAds);
    checkboxAdsConsent->SetIsOn(PlayerData.isAdsConsentAccepted);
    popupController->Show();
}

void AdsConsentPopup::OnConfirmClick() {
    // Nothing resets the flag, so one popup takes one confirmation; a second tap during the fade
    // would store the answer and run the action again.
    if (std::exchange(isConfirmPressed, true)) return;
    StoreAnswer();
    // Comes before the action, so that an action which asks the next question through Instance
    // gets a new popup instead of this closing one.
    Hide();
    onConfirmClick();
}

void AdsConsentPopup::StoreAnswer() {
    if (currentType == ConsentType::FirstGameRunConsent) {
        PlayerData.isFirstGameRunConsentShown = SetPlayerPref(IsFirstGameRunConsentShownPrefsKey, true);
        // Leaves before the checkbox is read, since its content is hidden for the licence and its
        // state is no answer about ads.
        return;
    }
    PlayerData.isFirstAdConsentShown = SetPlayerPref(IsFirstAdConsentShownPrefsKey, true);
    // An unticked box is an answer too: the consent then counts as shown but not accepted.
    PlayerData.isAdsConsentAccepted = SetPlayerPref(IsAdsConsentAcceptedPrefsKey, checkboxAdsConsent->IsOn());
    Ports::ads->ManageConsent(PlayerData.isAdsConsentAccepted);
}

void AdsConsentPopup::Hide() {
    // A question that comes during the fade gets a new popup, since this one takes no second answer.
    instance = nullptr;
    popupController->HideAndDestroy();
}

} // namespace velmora
