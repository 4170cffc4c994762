/*
 * Plays the tutorial's walks across the map. Each guide locks the buildings of later steps, then
 * hands Guide a delay, a scrolling movement and an action for the arrival. Guide runs them in that
 * order, with a sound just before the action. The tutorial's own callback is run through
 * ArrivalAt, which the arena's and the pageant's guides do not use.
 */
#include "core/analytics/AnalyticsManager.h"
#include "core/state/TutorialData.h"
#include "engine/animation/Motion.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "home/city/City.h"
#include "shell/SoundManager.h"

namespace velmora {

namespace {

using Step = UnlockBuildingSteps;

constexpr float kDelay = 0.8f;
constexpr float kGlideSmoothTime = 0.7f;
// A fraction of the whole scroll range: a glide to 0.45 that starts from the left ends at about
// 0.44.
constexpr float kCloseEnough = 0.01f;
// The arena's and the pageant's scripts wait for the sum of these two, and not for a callback.
constexpr float kArenaDelay = 0.5f;
constexpr float kArenaSlideSeconds = 2;
constexpr float kCarnivalSlideSeconds = 1;

// The scroll positions at which the buildings are in view.
constexpr float kAtPartyCenter = 0.01f;
constexpr float kAtFurnitureStore = 0.2f;
constexpr float kAtPetShop = 0.27f;
constexpr float kAtMall = 0.45f;
constexpr float kAtBeautySalon = 0.55f;
constexpr float kAtLadyClub = 0.8f;

} // namespace

void City::PlayFirstVisitAnimation() {
    AnalyticsManager::LogTutorialEvent("City_FirstVisit");
    Rewind();
    LockBuildings(Step::Mall);
    StartRoutine(Guide(kDelay, GlideTo(kAtMall), ArrivalAt(newMall)));
}

void City::PlayGoToFurnitureAnimation() {
    LockBuildings(Step::FurnitureStore);
    StartRoutine(Guide(kDelay, GlideTo(kAtFurnitureStore), ArrivalAt(newFurniture)));
}

void City::PlayGoToMallAnimation() {
    LockBuildings(currentUnlockBuilding);
    // With an empty node no mark is shown, but the tutorial's callback still runs.
    StartRoutine(Guide(kDelay, GlideTo(kAtMall), ArrivalAt({})));
}

void City::PlayGoToPetShop() {
    Rewind();
    // The arena is spared whatever its step, so its look and its button stay as they are.
    LockBuildings(Step::PetShop, arenaAnimator);
    const auto arrive = [this] {
        // The tutorial's callback runs inside this call, and so before the pin is hidden.
        ArrivalAt(newPetShop)();
        pinPetShop->HidePin();
    };
    StartRoutine(Guide(kDelay, GlideTo(kAtPetShop), {this, arrive}));
}

void City::PlayGoToBeautyPageant() {
    Rewind();
    LockBuildings(Step::BeautyPageant);
    const auto arrive = [this] {
        // From the reward step on, the mark is switched off instead of shown.
        newBeautyPageant->SetActive(TutorialData.currentStep < TutorialMainStep::BeautyPageantCollectReward);
        pinPageantMaxEnergy->HidePin();
    };
    // The pageant stands right behind the arena.
    StartRoutine(Guide(kArenaDelay, ScrollToTargetX(arenaAnimator->node, kArenaSlideSeconds), {this, arrive}));
}

void City::PlayGoToArena() {
    Rewind();
    LockBuildings(Step::Arena);
    const auto arrive = [this] {
        newArena->SetActive(true);
        pinArenaMaxEnergy->HidePin();
    };
    StartRoutine(Guide(kArenaDelay, ScrollToTargetX(arenaAnimator->node, kArenaSlideSeconds), {this, arrive}));
}

void City::PlayGoToBeautySalonAnimation() {
    Rewind();
    LockBuildings(Step::BeautySalon);
    StartRoutine(Guide(kDelay, GlideTo(kAtBeautySalon), ArrivalAt(newBeautySalon)));
}

void City::PlayGoToLadyClub() {
    LockBuildings(Step::LadyClub);
    StartRoutine(Guide(kDelay, GlideTo(kAtLadyClub), ArrivalAt(newLadyClub)));
}

void City::PlayGoToCarnival() {
    LockBuildings(Step::Carnival);
    StartRoutine(Guide(kDelay, ScrollToTargetX(carnivalAnimator->node, kCarnivalSlideSeconds), ArrivalAt(newCarnival)));
}

void City::PlayGoToPartyCenter() {
    LockBuildings(Step::PartyCenter);
    StartRoutine(Guide(kDelay, GlideTo(kAtPartyCenter), ArrivalAt(newPartyCenter)));
}

void City::LockBuildings(Step current, const Animator* spared) {
    // The mall is not in this table, so no guide locks it.
    const std::pair<Step, Animator*> buildings[] = {
        {Step::FurnitureStore, furnitureAnimator},
        {Step::BeautyPageant, beautyPageantAnimator},
        {Step::PetShop, petShopAnimator},
        {Step::BeautySalon, beautySalonAnimator},
        {Step::Arena, arenaAnimator},
        {Step::LadyClub, ladyClubAnimator},
        {Step::PartyCenter, partyCenterAnimator},
        {Step::Carnival, carnivalAnimator},
        {Step::Contest, contestAnimator},
    };
    for (const auto& [step, building] : buildings) {
        // Steps are compared by their order in the enum, so that order decides what gets locked.
        // The current step and earlier ones are skipped, not unlocked: a building frozen before
        // stays frozen.
        if (step <= current || building == spared) continue;
        Freeze(*building);
        // Freeze alone leaves the button working, and a tap could still lead away from the
        // tutorial.
        building->node->Get<Button>()->SetInteractable(false);
    }
}

Routine City::Guide(float delay, Routine move, Action onArrival) {
    co_await Seconds(delay);
    co_await std::move(move);
    SoundManager::instance->PlayOneShot(soundTutorialPins);
    onArrival();
}

Routine City::GlideTo(float position) {
    // Kept across frames, because SmoothDamp reads and updates it on each call; a fresh zero every
    // frame would hold the glide back.
    float velocity = 0;
    while (std::abs(Scroller->HorizontalNormalizedPosition() - position) > kCloseEnough) {
        Scroller->SetHorizontalNormalizedPosition(
            SmoothDamp(Scroller->HorizontalNormalizedPosition(), position, velocity, kGlideSmoothTime, Time::Delta()));
        co_await NextFrame();
    }
}

Routine City::ScrollToTargetX(Ref<Node> target, float duration) {
    const float start = Scroller->HorizontalNormalizedPosition();
    const float offCentre = target->LocalTo(*Scroller->node, {}).x;
    // Turns a distance into a share of the scroll range: from 0.2, a target 300 off centre with
    // 1000 to scroll ends at 0.5. The clamp stops at the map's end for a building that cannot be
    // centred.
    const float end = Clamp01(start + offCentre / Scroller->ScrollableSize().x);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float t = Clamp01(elapsed / duration);
        // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time
        // exactly half.
        Scroller->SetHorizontalNormalizedPosition(Lerp(start, end, t * t * (3 - 2 * t)));
        co_await NextFrame();
    }
}

Action City::ArrivalAt(Ref<Node> newMark) {
    return {this, [this, newMark] {
                if (newMark) newMark->SetActive(true);
                // The member is emptied before the callback runs, so a new callback set from
                // within it is kept for the next arrival.
                std::exchange(onCityScrollCallback, {})();
            }};
}

} // namespace velmora
