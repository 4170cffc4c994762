/*
 * Runs the city map: it wires the buildings' buttons, sets pins, marks and promotions from the
 * shared player and tutorial data, and leaves for other scenes behind closing clouds. Every way
 * out passes through TryEnter, which takes the tap guard; OnSceneMissing gives it back if the
 * scene cannot be opened. After each frame's updates the signs are shifted to stay readable at the
 * screen's edge.
 */
#include "home/city/City.h"

#include <algorithm>

#include "core/ports/TutorialPort.h"
#include "core/state/MallEntry.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(City);

void City::OnCreate() {
    WireBuildings();
    // Records each sign's x as its home, so it has to run before KeepNamesInView first moves one.
    FindSigns();
    Scroller->onValueChanged.Connect(this, &City::OnScrollValueChange);
    Scenes::onMissing.Connect(this, &City::OnSceneMissing);
    clouds->Open();
    SoundManager::instance->StartMusic(audioMusic);
    SoundManager::instance->StartAmbient(audioAmbient);
}

void City::OnStarted() {
    CheckLevelRequirements();
    // The position is static and so outlives this object: the map reopens where it was last
    // scrolled to.
    Scroller->SetHorizontalNormalizedPosition(lastScrollPosition);
    UpdateCityPinsPin();
    StartPromotion(*goArenaPromoLabel, StaticData.isArenaBlackFridayPromoActive,
                   StaticData.arenaBlackFridayPromoTimeLeft, StaticData.arenaBlackFridayPromoEndTime);
    StartPromotion(*goPageantPromoLabel, StaticData.isPageantBlackFridayPromoActive,
                   StaticData.pageantBlackFridayPromoTimeLeft, StaticData.pageantBlackFridayPromoEndTime);
}

void City::OnLateFrame() {
    KeepNamesInView();
}

// A sign (a name, a "New" chip) slides into the screen, but no farther than its building's side: the buildings in
// front of it would hide it there. One that would show cut at the edge waits out of sight until its building comes in.
void City::KeepNamesInView() {
    constexpr float kMargin = 8;
    // Only the overlap of the scroll area and the screen's safe area counts as visible.
    const Rect view = Scroller->node->CanvasBounds().Intersection(Screen::CanvasSafeArea());
    for (Sign& sign : signs) {
        if (!sign.node || !sign.building || !sign.building->IsActiveInTree()) continue;
        Node& node = *sign.node;
        // Canvas units per unit of the parent's own space: a parent 400 wide that covers 200 on
        // the canvas gives 0.5.
        const float scale = node.Parent()->CanvasBounds().Width() / std::max(node.Parent()->Width(), 1.f);
        const Rect shown = node.CanvasBounds();
        const float half = shown.Width() / 2;
        // The centre without any shift, found by taking the present shift off. A sign at canvas x
        // 100, moved from 10 to 30 at scale 0.5, has its home at 90. Starting from home each frame
        // keeps the shifts from adding up.
        const float home = shown.Center().x - (node.AnchoredPosition().x - sign.homeX) * scale;
        const float least = view.min.x + half + kMargin;
        // Keeps the upper bound from falling below the lower one when the sign is wider than the
        // view; std::clamp is undefined for reversed bounds.
        const float most = std::max(least, view.max.x - half - kMargin);
        const Rect own = sign.building->CanvasBounds();
        float centre = std::clamp(home, least, most);
        // The building's sides are applied last and so outweigh the screen's margin. With the view
        // starting at 0, a sign of half width 50 on a building from -180 to 20 is first drawn in
        // to 58, then put back to -30. It would span -80 to 20, cut by the edge, and is therefore
        // made transparent below.
        if (own.Width() > 2 * half) centre = std::clamp(centre, own.min.x + half, own.max.x - half);
        const Vec2 place{sign.homeX + (centre - home) / scale, node.AnchoredPosition().y};
        // Shifts of half a unit or less are skipped, so rounding does not rewrite the position
        // every frame.
        if (std::abs(place.x - node.AnchoredPosition().x) > 0.5f) node.SetAnchoredPosition(place);
        // One wholly beyond the edge is left as it is: out of sight, it is still there to be scrolled to.
        const bool isWhole = centre - half >= view.min.x - 0.5f && centre + half <= view.max.x + 0.5f;
        const bool isBeyond = centre + half <= view.min.x || centre - half >= view.max.x;
        const float alpha = isWhole || isBeyond ? 1 : 0;
        Group& group = *node.GetOrAdd<Group>();
        if (group.Alpha() != alpha) group.SetAlpha(alpha);
    }
}

void City::FindSigns() {
    const std::pair<Animator*, Node*> buildings[] = {
        {mallAnimator, newMall},
        {furnitureAnimator, newFurniture},
        {beautySalonAnimator, newBeautySalon},
        {petShopAnimator, newPetShop},
        {arenaAnimator, newArena},
        {beautyPageantAnimator, newBeautyPageant},
        {contestAnimator, newContest},
        {carnivalAnimator, newCarnival},
        {ladyClubAnimator, newLadyClub},
        {partyCenterAnimator, newPartyCenter},
    };
    for (const auto& [building, mark] : buildings) {
        for (Node* sign : {building->node->Find("nameplate"), mark}) {
            // A building without a nameplate or a mark simply adds no entry for it.
            if (sign) signs.push_back({building->node, sign, sign->AnchoredPosition().x});
        }
    }
}

void City::WireBuildings() {
    const auto wire = [this](const Ref<Animator>& building, void (City::*enter)()) {
        building->node->Get<Button>()->onClick.Connect(this, enter);
    };
    wire(mallAnimator, &City::TransitionToMall);
    wire(furnitureAnimator, &City::TransitionToFurnitureShop);
    wire(beautySalonAnimator, &City::TransitionToSalon);
    wire(petShopAnimator, &City::TransitionToPetShop);
    wire(arenaAnimator, &City::TransitionToArena);
    wire(beautyPageantAnimator, &City::TransitionToBeautyPageant);
    wire(contestAnimator, &City::TransitionToLadyPodium);
    wire(carnivalAnimator, &City::TransitionToCarnival);
    wire(ladyClubAnimator, &City::TransitionToLadyClub);
    wire(partyCenterAnimator, &City::TransitionToPartyCenter);
}

void City::OnScrollValueChange(Vec2 position) {
    lastScrollPosition = position.x;
}

// A way out whose scene cannot be opened brings the map back, and lets it be tapped again: the clouds would otherwise
// stay closed over a city that no longer answers.
void City::OnSceneMissing() {
    // The signal is not tied to this map's own requests; with the guard free, nobody was leaving
    // and nothing needs undoing.
    if (!isButtonClicked) return;
    isButtonClicked.Release();
    clouds->Open();
}

// What the map shows

void City::CheckLevelRequirements() {
    // Some marks, such as the salon's, are not set again below, so they stay hidden until a guide
    // shows them.
    HideNewPins();
    if (Ports::tutorial->IsScripted()) {
        // Only the colour changes here; Freeze would also disable the animator.
        Utilities::ToGrayscale(mallAnimator->node);
        Utilities::ToGrayscale(furnitureAnimator->node);
    } else {
        newMall->SetActive(!PlayerData.isMallFirstVisited);
        newFurniture->SetActive(!PlayerData.isFurnitureStoreFirstVisited);
    }

    const auto gate = [](std::string_view feature, Animator& building, Node& newMark, bool isVisited) {
        if (TutorialData.IsUnlocked(feature))
            newMark.SetActive(!isVisited);
        else
            Freeze(building);
    };
    // The mark stays until both the contests and the podium have been visited.
    gate("Contests", *contestAnimator, *newContest,
         PlayerData.isContestsFirstVisited && PlayerData.isPodiumFirstVisited);
    gate("Carnival", *carnivalAnimator, *newCarnival, PlayerData.isCarnivalFirstVisited);
    gate("LadyClubs", *ladyClubAnimator, *newLadyClub, PlayerData.isLadyClubsFirstVisited);
    gate("PartyCenter", *partyCenterAnimator, *newPartyCenter, PlayerData.isPartyCenterFirstVisited);
}

// The button is left alone, so a tap on a frozen building still reaches TryEnter, which can tell
// the level needed.
void City::Freeze(Animator& building) {
    building.SetEnabled(false);
    Utilities::ToGrayscale(building.node);
}

void City::HideNewPins() {
    for (const auto& mark : {newMall, newFurniture, newBeautySalon, newPetShop, newArena, newBeautyPageant, newContest,
                             newCarnival, newLadyClub, newPartyCenter})
        mark->SetActive(false);
}

void City::UpdateCityPinsPin() {
    const bool isFreeToRoam = !TutorialData.isEnabled;
    pinArenaMaxEnergy->TogglePin(isFreeToRoam && PlayerData.arenaEnergy >= PlayerData.maxArenaEnergy);
    pinPageantMaxEnergy->TogglePin(isFreeToRoam &&
                                   PlayerData.beauty_pageant_energy >= PlayerData.beauty_pageant_max_energy);
    pinPetShop->TogglePin(isFreeToRoam && StaticData.hasPetAvailableInStore);

    // One pin serves both guild events, and the attack comes first: when both are open, only the
    // attack icon shows.
    const bool canAttack = StaticData.hasNotParticipatedInGuildAttack;
    pinGuild->TogglePin(canAttack || StaticData.canActivateInGuildShow);
    goPinGuildAttackIcon->SetActive(canAttack);
    goPinGuildShowIcon->SetActive(!canAttack && StaticData.canActivateInGuildShow);

    // Hidden first, because the update below is skipped while the carnival is locked or the
    // tutorial is on.
    pinCarnival->HidePin();
    if (isFreeToRoam && TutorialData.IsUnlocked("Carnival")) {
        pinCarnival->UpdateCarnivalPin(
            StaticData.hasLuckyCardsDollarsAction,
            StaticData.hasFashionMachineDollarsAction && TutorialData.IsUnlocked("FashionMachine"));
    }
}

void City::StartPromotion(CityPromotion& label, bool& isActive, int& timeLeft, int endTime) {
    // Worked out even for an inactive promotion: an end time of 1000 at server time 940 gives 60.
    timeLeft = static_cast<int>(endTime - ServerTime::GetTime());
    if (!isActive) return;
    // The two references are to `StaticData`, which outlives the label.
    label.Show(timeLeft, {this, [&isActive, &timeLeft] {
                              // Writes the end of the promotion back to the shared data, so a
                              // later visit to the map no longer shows it.
                              timeLeft = 0;
                              isActive = false;
                          }});
}

// The ways out

bool City::TryEnter(std::string_view feature, std::string_view lockTag) {
    if (isButtonClicked) return false;
    // An empty feature means that the building has no level to wait for.
    if (!feature.empty() && !TutorialData.IsUnlocked(feature)) {
        GUIManager::instance->ShowErrorPopup(Translate(lockTag, TutorialData.UnlockAtLevel(feature)));
        return false;
    }
    // Taken only after the lock test, so a refused tap leaves the map open to the next one.
    isButtonClicked.Set();
    return true;
}

void City::EnterStore(StreetType street, StoreType store) {
    if (!TryEnter()) return;
    // The mall and the furniture shop open the same scene and differ only in these two values,
    // which are set before the clouds start to close.
    StaticData.streetType = street;
    StaticData.storeType = store;
    MallEntry::isCollection = false;
    clouds->Close("MallStore");
}

void City::TransitionToMall() {
    EnterStore(StreetType::Mall, StoreType::Lady);
}

void City::TransitionToFurnitureShop() {
    EnterStore(StreetType::Furniture, StoreType::Furniture);
}

void City::TransitionToSalon() {
    if (!TryEnter()) return;
    StaticData.storeType = StoreType::Lady;
    clouds->Close("BeautySalon");
}

void City::TransitionToPetShop() {
    if (TryEnter()) clouds->Close("PetShop");
}

bool City::IsLeaving() const {
    return clouds->IsClosing();
}

void City::TransitionToArena() {
    if (TryEnter()) clouds->Close("Arena");
}

void City::TransitionToBeautyPageant() {
    if (TryEnter()) clouds->Close("BeautyPageant");
}

void City::TransitionToLadyPodium() {
    if (TryEnter("Contests", "tutorial_city_contests_lock")) clouds->Close("LeaguesRanking");
}

void City::TransitionToCarnival() {
    if (!TryEnter("Carnival", "tutorial_city_carnival_lock")) return;
    StaticData.streetType = StreetType::Carnival;
    clouds->Close("CarnivalStreet");
}

void City::TransitionToLadyClub() {
    if (!TryEnter("LadyClubs", "tutorial_city_lady_clubs_lock")) return;
    // Set only once TryEnter has agreed, so a refused tap leaves the shared data as it was.
    StaticData.loadMyGuild = true;
    clouds->Close("Guilds");
}

void City::TransitionToPartyCenter() {
    if (TryEnter("PartyCenter", "tutorial_city_partycenter_lock")) clouds->Close("PartyCenter");
}

} // namespace velmora
