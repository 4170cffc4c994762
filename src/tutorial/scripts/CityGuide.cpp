#include "tutorial/scripts/CityGuide.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/TutorialData.h"
#include "home/city/City.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/overlay/HandType.h"
#include "tutorial/overlay/TutorialBlocker.h"

namespace velmora {
namespace {

/// The city once it is there, or none once she has gone elsewhere.
bool FoundCityOrLeft(Ref<City>& city) {
    return (city = FindAnywhere<City>()) != nullptr || CurrentScene() != "City";
}

} // namespace

namespace {

float LitArea(const Rect& opening, const Rect& building) {
    const Rect lit = opening.Intersection(building);
    return lit.IsEmpty() ? 0 : lit.Width() * lit.Height();
}

} // namespace

Insets OpeningClearOf(const Rect& building, std::span<const Rect> names, Insets margins) {
    Rect opening{building.min - Vec2{margins.left, margins.bottom}, building.max + Vec2{margins.right, margins.top}};
    const Vec2 middle = building.Center();
    for (const Rect& name : names) {
        if (name.Center().y <= middle.y || !name.Overlaps(opening)) continue;
        Rect lowered = opening;
        lowered.max.y = std::max(name.min.y, middle.y);
        Rect narrowed = opening;
        if (name.Center().x > middle.x) {
            narrowed.max.x = std::max(name.min.x, middle.x);
        } else {
            narrowed.min.x = std::min(name.max.x, middle.x);
        }
        opening = LitArea(narrowed, building) > LitArea(lowered, building) ? narrowed : lowered;
    }
    return {opening.max.y - building.max.y, opening.max.x - building.max.x, building.min.y - opening.min.y,
            building.min.x - opening.min.x};
}

Insets OpeningClearOfNeighbours(const City& city, const Node& building, Insets margins) {
    std::vector<Rect> names;
    for (const Animator* other : city.node->GetAllInChildren<Animator>()) {
        const Node* plate = other->node->Find("nameplate");
        if (!plate || other->node == &building || !plate->IsActiveInTree()) continue;
        names.push_back(plate->CanvasBounds());
    }
    // The blocker turns the sides of a mirrored screen round again.
    const bool isMirrored = building.IsInMirroredTree();
    if (isMirrored) std::swap(margins.left, margins.right);
    Insets clear = OpeningClearOf(building.CanvasBounds(), names, margins);
    if (isMirrored) std::swap(clear.left, clear.right);
    return clear;
}

namespace {

/// The city holds still while the hand points at the building, until she leaves it.
Routine PointAt(Ref<City> city, Ref<Node> target) {
    Tutorial& overlay = Overlay();
    // A drag in the opening would take the building, and the opening with it, off the screen.
    city->Scroller->SetEnabled(false);
    overlay.ShowHandWithRipple(target, HandType::RightHand);
    overlay.BlockAroundTarget(target, OpeningClearOfNeighbours(*city, *target, overlay.blocker->padding));
    // The clouds and then the cover come over the city before the building's scene replaces it: the hand and the
    // opening go with them.
    co_await Until([city] {
        return CurrentScene() != "City" || IsShown(GUIManager::instance->splashScreen->node) || !city ||
               city->IsLeaving();
    });
    overlay.HideHand();
    overlay.BlockEverything();
    // Through the clouds too, which close before the cover comes: else the way to the building would start again in
    // the city that she is leaving, and wait out its glide before the building's scene may speak.
    co_await Until([city] {
        return CurrentScene() != "City" ||
               (!IsShown(GUIManager::instance->splashScreen->node) && !(city && city->IsLeaving()));
    });
}

} // namespace

Routine PointAtCityButton(float delay) {
    Tutorial& overlay = Overlay();
    overlay.BlockEverything();
    const std::string from = CurrentScene();
    co_await Seconds(delay);
    if (CurrentScene() == from) {
        Node* cityButton = GUIManager::instance->Footer->rectCityButton;
        overlay.BlockAroundTarget(cityButton);
        overlay.ShowHand(cityButton, HandType::RightHand);
        co_await Until([&from] { return CurrentScene() != from; });
    }
    overlay.HideAll();
    overlay.BlockEverything();
    if (CurrentScene() == "City") co_await Until([] { return !IsShown(GUIManager::instance->splashScreen->node); });
}

Routine WaitWhileCovered() {
    if (!IsShown(GUIManager::instance->splashScreen->node)) co_return;
    Overlay().BlockEverything();
    co_await Until([] { return !IsShown(GUIManager::instance->splashScreen->node); });
}

Routine PointAtCityBuilding(std::function<Node*(City&)> building, std::function<void(City&)> glide,
                            float glideSeconds) {
    Tutorial& overlay = Overlay();
    overlay.BlockEverything();
    Ref<City> city;
    co_await Until([&city] { return FoundCityOrLeft(city); });
    if (!city) co_return;
    const Ref<Node> target = building(*city);
    overlay.Shine(target);
    glide(*city);
    co_await Seconds(glideSeconds);
    if (city) co_await PointAt(city, target);
}

Routine PointAtCityBuilding(std::function<Node*(City&)> building, std::function<void(City&)> glide) {
    Tutorial& overlay = Overlay();
    overlay.BlockEverything();
    Ref<City> city;
    co_await Until([&city] { return FoundCityOrLeft(city); });
    if (!city) co_return;
    overlay.isContentScrolling = true;
    city->onCityScrollCallback = {Tutorial::instance, &Tutorial::OnContentScrollFinished};
    glide(*city);
    co_await Until(
        [&overlay, &city] { return !city || (!overlay.isContentScrolling && !TutorialData.isChangingScenes); });
    if (city) co_await PointAt(city, building(*city));
}

} // namespace velmora
