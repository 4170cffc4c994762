/*
 * Draws the person and tracks how long each change takes to appear. A whole load, for a new
 * person, a skin tone or a restored look, sparkles and blocks CanRestore; a single feature only
 * hides the figure if it is slow. Both kinds of wait end in OnDrawn, which undoes whatever the
 * wait had shown or hidden. Prepare starts the whole load that Load or LoadOwn then completes.
 */
#include "shops/salon/SalonStage.h"

#include "shell/panels/Prompts.h"

namespace velmora {

namespace {

constexpr char kSmall[] = "1";
constexpr char kBig[] = "2";

std::string& SizeOf(PersonValues& person, AppearanceType type) {
    // Any type but Eyes lands on the lips, so callers must pass one of these two.
    return type == AppearanceType::Eyes ? person.eyesSize : person.lipsSize;
}

} // namespace

REGISTER_COMPONENT(SalonStage);

void SalonStage::OnCreate() {
    goToggleButton->onClick.Connect(this, &SalonStage::OnToggleClothesClicked);
}

void SalonStage::Prepare(bool isBoy) {
    using ModelType = ModelPartsController::ModelType;
    modelPartsController->modelType = isBoy ? ModelType::Boy : ModelType::Lady;
    ladyBackground->SetActive(!isBoy);
    manBackground->SetActive(isBoy);
    BeginWholeLoad();
}

void SalonStage::Load(const Json& modelAppearance, Action onLoaded) {
    modelPartsController->ResetLoad(true);
    modelPartsController->ParseAndLoadLadyData(modelAppearance, true);
    modelPartsController->WhenDrawn({this, [this, onLoaded] {
                                         // Runs before the callback, so that the whole load
                                         // already counts as finished when the listener is told.
                                         OnDrawn();
                                         onLoaded();
                                     }});
}

void SalonStage::LoadOwn(Action onLoaded) {
    modelPartsController->LoadModel(true, true);
    modelPartsController->WhenDrawn({this, [this, onLoaded] {
                                         OnDrawn();
                                         onLoaded();
                                     }});
}

// Changes

AppearancePtr SalonStage::Worn(AppearanceType type) const {
    const AppearancePtr* item = Look().Find(type);
    return item ? *item : nullptr;
}

void SalonStage::Wear(const AppearancePtr& item) {
    if (item->appearanceType == AppearanceType::Tan) {
        BeginWholeLoad();
        modelPartsController->UpdateAppearanceByTan(item);
    } else {
        // Started before the feature is requested and WhenDrawn registered, so that OnDrawn has a
        // wait to stop however soon it comes.
        hiding = StartRoutine(HideWhileLoading());
        item->isDirty = true;
        modelPartsController->AddOrUpdate(item);
    }
    modelPartsController->WhenDrawn({this, &SalonStage::OnDrawn});
}

void SalonStage::SetSmallSize(AppearanceType type, bool isSmall) {
    SizeOf(*modelPartsController, type) = isSmall ? kSmall : kBig;
}

bool SalonStage::HasSmallSize(AppearanceType type) const {
    return SizeOf(*modelPartsController, type) == kSmall;
}

void SalonStage::Restore(const AppearanceMap& look) {
    BeginWholeLoad();
    // Hidden at once, without the patience that a single feature gets.
    modelPartsController->SetVisible(false);
    modelPartsController->UpdateAppearanceByCachedData(look);
    modelPartsController->wantShowLadyOnLoaded = true;
    modelPartsController->WhenDrawn({this, &SalonStage::OnDrawn});
}

// Waiting for pictures

void SalonStage::BeginWholeLoad() {
    isModelLoading = true;
    sparkle->Play();
    goToggleButton->SetActive(false);
}

Routine SalonStage::HideWhileLoading() {
    // With a patience of 0.25, a feature drawn after 0.1 seconds stops the routine here and the
    // figure never disappears; one drawn after 1 second leaves it hidden from 0.25 on.
    co_await Seconds(patience);
    modelPartsController->SetVisible(false);
    goLoadingCircle->SetActive(true);
}

void SalonStage::OnDrawn() {
    // Without this, a wait still running would hide the figure after it was drawn, with no further
    // OnDrawn due to bring it back.
    hiding.Stop();
    goLoadingCircle->SetActive(false);
    goToggleButton->SetActive(true);
    // Applied after every drawing, so that new parts follow the player's choice of dressed or
    // undressed.
    modelPartsController->VisibilityBy(ModelController::ModelWearTag, "", isDressed);
    modelPartsController->ModelAlphaTween()->PlayForward();
    // A single feature never set the flag, so the sparkle is told to exit only after a whole load.
    if (std::exchange(isModelLoading, false)) sparkle->Exit();
}

// The view

void SalonStage::TweenZoomToHead(AppearanceType type) {
    ladyTweenTransform->Play(ZoomsToHead(type));
    backgroundTweenTransform->Play(ZoomsToHead(type));
}

void SalonStage::OnToggleClothesClicked() {
    // A tap that brings up the hint changes nothing else; the clothes wait for the next one.
    if (ShowFirstTimeHint("firsttime_bs_undress", "beautysalon_firsttime_undress")) return;
    isDressed = !isDressed;
    modelPartsController->VisibilityBy(ModelController::ModelWearTag, "", isDressed);
}

} // namespace velmora
