#include "events/seasons/FSProgressChest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "competitions/arena/views/VersusHeaderPanel.h"
#include "core/state/PlayerData.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

/// Canvas units between the name plates and the chest below them.
constexpr float kBelowPlates = 8;

/// The lowest edge, on the canvas, of the duel's name plates that show; none shows: as low as can be.
float PlatesBottom() {
    float bottom = std::numeric_limits<float>::infinity();
    for (const Component* plates : ComponentType::Of<VersusHeaderPanel>().Instances())
        if (plates->node->IsActiveInTree()) bottom = std::min(bottom, plates->node->CanvasBounds().min.y);
    return bottom;
}

} // namespace

REGISTER_COMPONENT(FSProgressChest);

// A season that names no next goal shows an empty bar.
float FSProgressChest::Progress() {
    return PlayerData.fashionSeasonNextGoal > 0
               ? PlayerData.fashionSeasonCurrentProgress / PlayerData.fashionSeasonNextGoal
               : 0;
}

void FSProgressChest::OnCreate() {
    if (!instance) instance = this;
    restingFrom = tweenPosition->From;
    restingTo = tweenPosition->To;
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
    KeepBelowPlates();
    tweenPosition->SetEnabled(true);
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

// Its place suits the arena, whose plates stand at the top; the pageant's stand lower, below its title, and the chest
// comes in below them there: over them it would hide the rival's name.
void FSProgressChest::KeepBelowPlates() {
    float drop = 0;
    const float bottom = PlatesBottom();
    const Rect shown = node->CanvasBounds();
    if (std::isfinite(bottom) && node->Height() > 0) {
        const float scale = shown.Height() / node->Height();
        const float restingTop = shown.max.y + (restingTo.y - node->AnchoredPosition().y) * scale;
        drop = std::max(0.0f, restingTop - (bottom - kBelowPlates)) / scale;
    }
    tweenPosition->From = {restingFrom.x, restingFrom.y - drop};
    tweenPosition->To = {restingTo.x, restingTo.y - drop};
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
