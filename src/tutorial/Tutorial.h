#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/state/TutorialData.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "tutorial/overlay/HandType.h"

namespace velmora {

class ApartmentTutorial;
class ArenaTutorial;
class BeautyPageantTutorial;
class BeautySalonTutorial;
class BoutiqueTutorial;
class BoyfriendTutorial;
class Button;
class CreateAccountPopupController;
class DailyWheelController;
class FashionPointsTutorial;
class MallTutorial;
class PanelController;
class PetsTutorial;
class SettingsController;
class TutorialBlocker;
class TutorialHand;
class TutorialRecapPopup;
class TutorialTooltip;
class WardrobeTutorial;

/// The overlay that leads the first play and introduces the features, and the driver of its scripts (docs/tutorial.md).
///
/// There is one at a time, `instance`, over the shell and across scenes. Each step's script is a routine on it, found
/// by the step in `TutorialScripts`; it points at the screens' controls and waits for the flags of `TutorialData`.
class Tutorial : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Tutorial/Tutorial";
    /// The registered overlay; a second one made while it lives is never registered.
    static inline Ref<Tutorial> instance;

    /// Makes the overlay over the shell; it registers itself unless one is registered already.
    static Tutorial& Create();

    // The driver

    /// Hides the overlay and starts the script of `TutorialData.currentStep`.
    void PopulateTutorial();
    /// Moves the current step to the next of the server's list; starts nothing.
    void ContinueToNextStep();
    /// A script's finish action: the next step of the list, and its script.
    void StartNextStep();
    /// The feature step after this one, which is not in the server's list.
    void StartNextFeatureStep(TutorialMainStep step);
    /// Tells the server that the current step is done, for the steps that it counts.
    void MarkStepAsCompleted();
    bool IsDailyWheelStepReached() const;
    bool IsDailyTasksStepReached() const;
    /// Ends the first play or the introduction: the overlay goes at the end of the frame, with its script.
    void DestroyTutorial();

    /// The hook `onLoadingOnSceneFinished`, which scripts wait for with `isWaitingForSceneLoading`.
    void OnLoadingOnSceneFinished();
    void OnContentScrollFinished();
    /// A tap on the overlay, handed to the script that tests where she tapped.
    void GetInputCoordinates(Vec2 clickedCoordinates);
    /// Set by a script that tests the taps' screen positions; dropped with the overlay.
    Callback<Vec2> onInputCoordinates;

    /// A feature's script component, added to the overlay the first time a step asks for it.
    template <class T>
    T& Script(T* Tutorial::* field) {
        if (!(this->*field)) this->*field = node->Add<T>();
        return *(this->*field);
    }

    // The overlay

    /// `anchoredPosition.y` counts for a screen `kTooltipReferenceHeight` tall, so it lands at the same share of any.
    void ShowBigTooltip(const std::string& description, Vec2 anchoredPosition, bool showButton = false,
                        const std::string& buttonText = {}, Action onClickAction = {});
    void ShowSmallTooltip(const std::string& description, Vec2 anchoredPosition);
    /// Moves the big tooltip that shows to another place, counted as `ShowBigTooltip` counts it.
    void MoveBigTooltip(Vec2 anchoredPosition);
    void UpdateBigTooltipText(const std::string& newDescription);
    void UpdateSmallTooltipText(const std::string& newDescription);
    void ToggleSmallTooltip();
    /// Hides them and forgets what they had to leave in sight.
    void HideTooltips();
    /// Until the tooltips hide, they go above or below the node rather than over it, as they do with the hole.
    void KeepTooltipsClearOf(const Node* thing);
    /// Until the tooltips hide, they may lie over the rest of the hole: where a hole takes in controls that are off
    /// for the step, what they keep in sight is the nodes named with `KeepTooltipsClearOf`.
    void LetTooltipsOverHole() { isHoleKeptInSight = false; }

    /// Leaves only the target open to taps, grown by the margins (the blocker's own without).
    void BlockAroundTarget(const Node* target, std::optional<Insets> padding = {});
    /// The same around a canvas position and a size in canvas units.
    void BlockOnPosition(Vec2 position, Vec2 size, std::optional<Insets> padding = {});
    void BlockEverything();
    void SetBlockerOffset(Insets blockerOffset);
    void BlockingDisable();

    /// The hand glides to a canvas position, or to the middle of a control and `offset` hand units beside it.
    void ShowHand(Vec2 position, HandType handType, bool isRotationNeeded = false);
    void ShowHand(const Node* target, HandType handType, bool isRotationNeeded = false, Vec2 offset = {});
    void ShowHandWithRipple(const Node* target, HandType handType, bool isRotationNeeded = false, Vec2 offset = {});
    void HideHand();
    void SetRotation(float movementAcceleration, float rotationAcceleration);
    void ContinueUsingHand(bool isRotationNeeded);

    void ShowDarkBackground(Color color);
    /// The dark layer, the tooltips, the hand and the blocker; the script runs on.
    void HideAll();

    /// Makes the target and all below it shine, or with no material stop.
    static void SetGraphicsMaterial(const MaterialPtr& newMaterial, const Node* target);
    /// A tab of the footer shines only while the guide points at it, in sight (`LightOnlyTheTabPointedAt`).
    void Shine(const Node* target) const;
    static void Unshine(const Node* target);

    /// Waits for the next tap that ends anywhere.
    Routine WaitForUserInput(Action onFinish = {});

    // The guide's prompts

    void RenameLady(Action onRenameLadyDone);
    Routine ShowRenamePopupIfNeeded();
    void OnRenameLady();
    static void UpdateHomeLadyName();
    void OpenSettings();
    void CloseTutorialPanels();
    static void CloseUnneededSettings(SettingsController* settingsController);
    void OnCloseAllHudPopups();
    void OnCreateAccountOpened();
    void OnDeclineCreatePopup();

    // The steps of the first play, and the introductions of the gallery, the profile and the events

    Routine CreateLadyStep();
    Routine IntroToDailyWheel();
    Routine IntroToDailyTasks();
    /// The wheel's bubble, with its button in the hole: the wheel, the days' rewards and the spins in hand stay in
    /// sight.
    void PointAtWheelButton(DailyWheelController& wheel, Button& button, const std::string& text, HandType hand);
    Routine IntroToGallery();
    Routine IntroToProfile();
    Routine IntroToEvents();

    static constexpr float kTooltipReferenceHeight = 1920;

    PIECE(TutorialBlocker, blocker);
    PIECE(Node, goDarkBackground);
    PIECE(TutorialTooltip, bigTooltip);
    PIECE(TutorialTooltip, smallTooltip);
    PIECE(TutorialHand, hand);
    PIECE(Node, containerTutorialPanels);
    PIECE(TutorialRecapPopup, dollarsRecapPopup);
    PIECE(TutorialRecapPopup, emeraldsRecapPopup);
    MaterialPtr materialShine = Material::Named("shine");

    // The features' scripts, made by `Script` when their step first runs.
    MallTutorial* mallTutorial = nullptr;
    WardrobeTutorial* wardrobeTutorial = nullptr;
    ApartmentTutorial* apartmentTutorial = nullptr;
    BeautyPageantTutorial* beautyPageantTutorial = nullptr;
    PetsTutorial* petsTutorial = nullptr;
    BeautySalonTutorial* salonTutorial = nullptr;
    ArenaTutorial* arenaTutorial = nullptr;
    BoutiqueTutorial* boutiqueTutorial = nullptr;
    BoyfriendTutorial* boyfriendTutorial = nullptr;
    FashionPointsTutorial* fashionPointsTutorial = nullptr;

    bool isContentScrolling = false;
    bool isWaitingForSceneLoading = false;
    int currentStepIndex = 0;
    Ref<PanelController> openedPanelController;
    Ref<CreateAccountPopupController> createAccountController;

private:
    Vec2 bigTooltipPosition;
    Vec2 smallTooltipPosition;
    std::vector<Ref<Node>> tooltipsClearOf;
    /// Where the season's chest has shown while the bubbles show, which they keep in sight until they hide.
    mutable std::optional<Rect> chestPlace;
    bool isHoleKeptInSight = true;
    /// Our place among the shell's layers while we stand over a later one, or -1.
    int placeUnderNotice = -1;
    /// The footer's tabs that a script made shine and has not unshone.
    mutable std::vector<Ref<Node>> shiningTabs;

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    /// Where the script put a bubble, moved off the hole and off what it speaks of (docs/tutorial.md).
    void PlaceClear(TutorialTooltip& tooltip, Vec2 wanted);
    static std::optional<Vec2> PlaceNarrow(TutorialTooltip& tooltip, const std::function<Rect(Rect)>& atWanted,
                                           std::span<const Rect> keepInSight, const Rect& room);
    std::vector<Rect> TooltipsKeepInSight() const;
    static bool IsWholeRoom(const Rect& hole);
    /// A panel of the shell lies over the home screen, and so over its name plate and entries.
    static bool IsHomeUnderPanel();
    /// Over a later layer of the shell, such as the notices, while the hole is on what that layer shows.
    void ComeOverWhatItPointsAt();
    /// A later layer of the shell shows something over the guide: a notice that she is to read first.
    bool IsUnderNotice() const;
    /// The bubbles wait unseen under such a notice, where their words would run through its own, and while what they
    /// keep clear of is still to come: a popup opening over the guide's target, her home before its profile.
    void HideTooltipsUnderNotice();
    /// Her home shows, still without the profile that brings her name plate and entries, or gliding back to them.
    static bool IsHomeComing();
    /// A notice over the whole screen, as the level-up, lies over the guide.
    bool IsUnderWholeScreenNotice() const;
    static std::vector<Node*> FooterTabs();
    void LightOnlyTheTabPointedAt();

    void InstallSceneLoadingHook();
    bool EndsTheFirstPlayUnbegun();
    Routine LeadToAlbum();
    void OnDailyTasksFinished();
};

} // namespace velmora
