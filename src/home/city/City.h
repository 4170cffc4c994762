#pragma once

#include <string>
#include <vector>

#include "core/net/TapGuard.h"
#include "core/state/records/Places.h"
#include "engine/animation/Animator.h"
#include "engine/ui/scroll/ScrollView.h"
#include "home/city/CityPromotion.h"
#include "home/city/CloudsController.h"
#include "home/city/UnlockBuildingSteps.h"
#include "ui_kit/indicators/PinScript.h"

namespace velmora {

/// The map whose buildings lead to the game's places.
class City : public Component {
public:
    void TransitionToMall();
    void TransitionToFurnitureShop();
    void TransitionToSalon();
    void TransitionToPetShop();
    void TransitionToArena();
    void TransitionToBeautyPageant();
    void TransitionToLadyPodium();
    void TransitionToCarnival();
    void TransitionToLadyClub();
    void TransitionToPartyCenter();

    void CheckLevelRequirements();
    /// A building at the screen's edge keeps its name and its "New" chip in sight, slid along it into the screen, or
    /// out of sight while they cannot show whole.
    void KeepNamesInView();
    void FindSigns();
    void HideNewPins();
    void UpdateCityPinsPin();

    // The tutorial's guides (CityGuides.cpp). Each locks the buildings of later steps and moves the map to its own.

    void PlayFirstVisitAnimation();
    void PlayGoToFurnitureAnimation();
    void PlayGoToMallAnimation();
    void PlayGoToPetShop();
    void PlayGoToBeautyPageant();
    void PlayGoToArena();
    void PlayGoToBeautySalonAnimation();
    void PlayGoToLadyClub();
    void PlayGoToCarnival();
    void PlayGoToPartyCenter();

    /// Runs once, when a guide has arrived. The arena's and the pageant's leave it alone.
    Action onCityScrollCallback;
    /// The step that the mall's guide locks against.
    UnlockBuildingSteps currentUnlockBuilding = UnlockBuildingSteps::Mall;
    /// Where the map reopens, from 0 at its left end to 1.
    static inline float lastScrollPosition = 0.515f;

    PIECE(ScrollView, Scroller);
    // A building is known by its animator, on whose node its button lies too.
    PIECE(Animator, mallAnimator);
    PIECE(Animator, furnitureAnimator);
    PIECE(Animator, beautySalonAnimator);
    PIECE(Animator, petShopAnimator);
    PIECE(Animator, arenaAnimator);
    PIECE(Animator, beautyPageantAnimator);
    PIECE(Animator, contestAnimator);
    PIECE(Animator, carnivalAnimator);
    PIECE(Animator, ladyClubAnimator);
    PIECE(Animator, partyCenterAnimator);
    // What the tutorial points at.
    PIECE(Node, transMallBuilding);
    PIECE(Node, transFurnitureBuilding);
    PIECE(Node, transBeatySalonBuilding);
    PIECE(Node, transLadyClubBuilding);
    PIECE(Node, transPartyCenterBuilding);

    /// Its clouds close over it on the way to a building's scene.
    bool IsLeaving() const;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnScrollValueChange(Vec2 position);
    void OnSceneMissing();

    void WireBuildings();
    void StartPromotion(CityPromotion& label, bool& isActive, int& timeLeft, int endTime);
    /// Takes the tap guard, unless it is taken or the feature's level is still to come, which `lockTag` then tells.
    bool TryEnter(std::string_view feature = {}, std::string_view lockTag = {});
    void EnterStore(StreetType street, StoreType store);
    static void Freeze(Animator& building);

    void LockBuildings(UnlockBuildingSteps current, const Animator* spared = nullptr);
    void Rewind() { Scroller->SetHorizontalNormalizedPosition(0); }
    Routine Guide(float delay, Routine move, Action onArrival);
    Routine GlideTo(float position);
    Routine ScrollToTargetX(Ref<Node> target, float duration);
    /// Shows the mark, if there is one, and hands over to the tutorial.
    Action ArrivalAt(Ref<Node> newMark);

    PIECE(CloudsController, clouds);
    PIECE(Node, newMall);
    PIECE(Node, newFurniture);
    PIECE(Node, newBeautySalon);
    PIECE(Node, newPetShop);
    PIECE(Node, newArena);
    PIECE(Node, newBeautyPageant);
    PIECE(Node, newContest);
    PIECE(Node, newCarnival);
    PIECE(Node, newLadyClub);
    PIECE(Node, newPartyCenter);
    PIECE(PinScript, pinArenaMaxEnergy);
    PIECE(PinScript, pinPageantMaxEnergy);
    PIECE(PinScript, pinPetShop);
    PIECE(PinScript, pinGuild);
    PIECE(PinScript, pinCarnival);
    PIECE(Node, goPinGuildShowIcon);
    PIECE(Node, goPinGuildAttackIcon);
    PIECE(CityPromotion, goArenaPromoLabel);
    PIECE(CityPromotion, goPageantPromoLabel);
    PROPERTY(std::string, audioMusic, "Music/Theme");
    PROPERTY(std::string, audioAmbient, "Sounds/Ambient");
    PROPERTY(std::string, soundTutorialPins, "Sounds/Pin");
    TapGuard isButtonClicked;

    /// What `KeepNamesInView` moves: a name or a chip of a building, and where its template placed it.
    struct Sign {
        Ref<Node> building;
        Ref<Node> node;
        float homeX = 0;
    };
    std::vector<Sign> signs;
};

} // namespace velmora
