/*
 * Takes the player from the request for a starting look to the sign-in with a saved lady. The
 * server's answer fills the offer, the picker and the model; after that each chosen feature goes
 * from the picker to the model, and the save button hands the model's look to the name dialog. The
 * first model to finish loading brings in the categories and ends the loading state.
 * `SetRandomizing` is the one switch between busy and ready.
 */
#include "account/create_lady/CreateLady.h"

#include "account/create_lady/CreateLadyHints.h"
#include "account/create_lady/FeaturePicker.h"
#include "account/create_lady/LadyNameDialog.h"
#include "account/create_lady/NewLady.h"
#include "account/login/Login.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/ui/controls/Button.h"
#include "shell/loading/LoadingSparkleController.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/effects/repeating/PulseEffect.h"

namespace velmora {

REGISTER_COMPONENT(CreateLady);

void CreateLady::OnCreate() {
    loginController = node->GetInParents<Login>();
    btnRandom->onClick.Connect(this, &CreateLady::OnRandomizeClicked);
    btnSave->onClick.Connect(this, &CreateLady::OnSaveClicked);
    featurePicker->onCategoryClicked.Connect(hints.Get(), &CreateLadyHints::Hide);
    featurePicker->onChosen.Connect(this, &CreateLady::OnFeatureChosen);
    nameDialog->onSubmit.Connect(hints.Get(), &CreateLadyHints::Hide);
    // Raised when the popup hides and also by `Dismiss`, so both ways out restart the pulse that
    // `OnSaveClicked` stopped.
    nameDialog->onClosed.Connect(this, [this] { sPulseEffectSaveBtn->SetPulsing(true); });
    nameDialog->onSaved.Connect(this, &CreateLady::OnLadySaved);
}

void CreateLady::Init() {
    // Only the first call asks for a look. A later call while that look is still loading does
    // nothing, so the request isn't sent twice.
    if (!Initialized) {
        Initialized = true;
        loadingSparkleController->Play();
        GetAppearance();
    } else if (isLadyAppearanceLoaded) {
        // She may have left for the login tab in the middle of anything.
        ShowWholeFigure();
        nameDialog->Dismiss();
        SetRandomizing(false);
    }
}

void CreateLady::OnServerChanged() {
    // A view not yet shown asks the new server when it opens; a lady that nobody sees would cost all her pictures.
    if (Initialized) GetAppearance();
}

void CreateLady::GetAppearance() {
    WebCom::instance->Request(
        this, "player/nolady/get/appearance",
        {{"ab_tutorial_id", NewLady::TutorialVariant()}, {"lang", Translation::currentLoadedLanguage}},
        &CreateLady::OnGetAppearanceDone);
}

void CreateLady::OnGetAppearanceDone(const Json& answer) {
    // An answer without a readable lady leaves her loading, as she was.
    std::optional<AppearanceOffer> parsed = AppearanceOffer::Parse(answer);
    if (!parsed) return;
    offer = std::move(*parsed);
    hints->SetActive(true);
    // The welcome can be up before this answer comes. The hints just activated must then stay out
    // of sight until `ShowButtonsTooltips`.
    if (isWelcomeAhead) hints->HoldBack();
    goScreenActions->SetActive(true);
    featurePicker->SetOffer(offer);
    // Set before the load begins, so that even a load that finished at once would be reported.
    modelPartsController->onModelLoaded = {this, &CreateLady::OnModelLoaded};
    modelPartsController->ParseAndLoadLadyData(offer.startingAppearance, true);
}

void CreateLady::OnModelLoaded() {
    // `exchange` returns the old value: false for the first model, which goes on, and true for
    // each later one, which stops here. A model loaded again for another server therefore doesn't
    // bring in the categories a second time.
    if (std::exchange(isLadyAppearanceLoaded, true)) return;
    featurePicker->ShowCategories();
    SetRandomizing(false);
}

void CreateLady::ShowTutorial() {
    // Both milestones are cleared before the tutorial starts; `OnSaveClicked` and `OnLadySaved`
    // set them as the player gets there.
    TutorialData.isCreateLadyFinalized = false;
    TutorialData.isCreateLadyNamePicked = false;
    TutorialData.isEnabled = true;
    TutorialData.currentStep = TutorialMainStep::CreateLady;
    isWelcomeAhead = true;
    hints->HoldBack();
    Ports::tutorial->Start(TutorialMainStep::CreateLady);
}

void CreateLady::ShowButtonsTooltips() {
    isWelcomeAhead = false;
    hints->Show();
}

void CreateLady::OnFeatureChosen(const AppearancePtr& item) {
    modelPartsController->AddOrUpdate(item);
    TweenZoomToHead(item->appearanceType);
}

void CreateLady::TweenZoomToHead(AppearanceType type) {
    ladyTweenTransform->Play(ZoomsToHead(type));
    backgroundTweenScale->Play(ZoomsToHead(type));
}

void CreateLady::ShowWholeFigure() {
    featurePicker->Close();
    TweenZoomToHead(AppearanceType::None);
}

void CreateLady::OnRandomizeClicked() {
    hints->Hide();
    ShowWholeFigure();
    StartRoutine(Randomize());
}

Routine CreateLady::Randomize() {
    SetRandomizing(true);
    // The features are swapped only after the fade-out has had its full length, so that the change
    // happens out of sight.
    co_await Seconds(ladyFade->Duration);
    for (const AppearancePtr& item : offer.RandomLook()) modelPartsController->AddOrUpdate(item);
    // Her pictures wait their turn in the queue, so an empty queue is a lady whose pictures are all in.
    co_await Until([] { return WebCom::instance->SyncRequestCount() == 0; });
    SetRandomizing(false);
}

// The fades play forward for ready and backward for busy, hence the negations.
void CreateLady::SetRandomizing(bool isRandomizing) {
    ladyFade->Play(!isRandomizing);
    sBtnRandom->Play(!isRandomizing);
    // With the button blocked, a second tap can't start another `Randomize` while one is running.
    btnRandom->SetInteractable(!isRandomizing);
    featurePicker->SetInteractable(!isRandomizing);
    if (isRandomizing) {
        loadingSparkleController->Play();
    } else {
        loadingSparkleController->Exit();
    }
}

void CreateLady::OnSaveClicked() {
    sPulseEffectSaveBtn->SetPulsing(false);
    nameDialog->Show(modelPartsController->appearancesData);
    // An empty id means that there is no account yet. The dialog is already open at this point, so
    // `SetNamePopupLoading` has something to cover while the guest account is made.
    if (PlayerData.playerId.empty()) loginController->CreateGuestAccount();
    if (TutorialData.isEnabled) TutorialData.isCreateLadyFinalized = true;
    AnalyticsManager::LogGenericEvent("CreateLady_NextClicked");
}

void CreateLady::SetNamePopupLoading(bool isLoading) {
    nameDialog->SetLoading(isLoading);
}

void CreateLady::OnLadySaved() {
    // The sign-in brings her real id.
    PlayerData.lady_id = 0;
    if (TutorialData.isEnabled) TutorialData.isCreateLadyNamePicked = true;
    AnalyticsManager::LogTutorialEvent("CreateLady");
    loginController->LoginAccount();
}

} // namespace velmora
