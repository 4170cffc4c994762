#include "events/seasons/FSProgressChest.h"

#include "core/state/PlayerData.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(FSProgressChest);

// A season that names no next goal shows an empty bar.
float FSProgressChest::Progress() {
    return PlayerData.fashionSeasonNextGoal > 0
               ? PlayerData.fashionSeasonCurrentProgress / PlayerData.fashionSeasonNextGoal
               : 0;
}

void FSProgressChest::OnCreate() {
    if (!instance) instance = this;
    tweenSliderProgress->From = Progress();
    tweenSliderProgress->ResetToBeginning();
    tweenSliderProgress->OnFinish.Connect(this, &FSProgressChest::HideChest);
}

void FSProgressChest::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FSProgressChest::Show() {
    forceReset = false;
    RewardAnimations::Instance->fashionSeasonKeysAnimation->particlesTarget = trKey;
    goClosed->SetActive(true);
    goReached->SetActive(false);
    tweenPosition->SetEnabled(true);
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

void FSProgressChest::AnimateProgress() {
    if (forceReset) return;
    goReached->SetActive(true);
    goClosed->SetActive(false);
    tweenSliderProgress->SetEnabled(true);
    tweenSliderProgress->To = Progress();
    tweenSliderProgress->ResetToBeginning();
    tweenSliderProgress->PlayForward();
}

void FSProgressChest::HideChest() {
    if (forceReset || tweenSliderProgress->Direction() != BetweenBase::DirectionType::Forward) return;
    goClosed->SetActive(true);
    goReached->SetActive(false);
    tweenSliderProgress->From = Progress();
    tweenPosition->ResetToEnd();
    tweenPosition->PlayReverse();
}

bool FSProgressChest::IsComingIn() const {
    return !forceReset && tweenPosition->Direction() == BetweenBase::DirectionType::Forward &&
           tweenPosition->Factor < 1;
}

void FSProgressChest::ResetView() {
    forceReset = true;
    tweenPosition->ResetToBeginning();
    tweenPosition->SetEnabled(false);
    tweenSliderProgress->SetEnabled(false);
    tweenSliderProgress->From = Progress();
    tweenSliderProgress->ResetToBeginning();
}

} // namespace velmora
