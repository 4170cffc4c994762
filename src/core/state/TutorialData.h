#pragma once

#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/state/records/TutorialMainStep.h"

namespace velmora {

/// What the player has done during this login: screens set these, and the tutorial's scripts wait for them.
struct TutorialProgress {
    bool isEnabled = false; ///< The scripted first play is running.
    int beautyPageantCurrentJudgeProgress = 0;

    bool isCreateLadyFinalized = false;
    bool isCreateLadyNamePicked = false;
    bool isMallCategorySelected = false;
    bool isMallLadyItemSelected = false;
    bool isMallStoreOnBuyButtonClicked = false;
    bool isBoutiqueCollectionUnlocked = false;
    bool isWardrobeCategorySelected = false;
    bool isWardrobeLadyItemSelected = false;
    bool isWardrobeOnSaveAppearanceClicked = false;
    bool isPetWardrobeCategorySelected = false;
    bool isPetWardrobeItemSelected = false;
    bool isPetShopPetBought = false;
    bool isApartmentIncomeCollected = false;
    bool isApartmentIncomePopupBtnActive = false;
    bool isApartmentIncomePopupOpened = false;
    bool isApartmentIncomePopupClosed = false;
    bool isApartmentSaved = false;
    bool isBeautySalonCategorySelected = false;
    bool isBeautySalonLadyItemSelected = false;
    bool isBeautySalonOnSaveAppearanceClicked = false;
    bool isPetsTrainingEnabled = false;
    bool isDailyWheelOpened = false;
    bool isDailyWheelSpinClicked = false;
    bool isDailyWheelSpun = false;
    bool isDailyTasksOpened = false;
    bool isProfileCommentClicked = false;
    bool isProfileVoteButtonClicked = false;
    bool isGalleryPictureTaken = false;
    bool isGalleryPictureMovedToAlbum = false;
    bool isPartyCenterAllPartiesOpened = false;
    bool isFavouriteItemAdded = false;
    bool isItemAddedToArchive = false;
    bool isArchiveSelected = false;
    bool isItemRemovedFromArchive = false;
    bool isLadyRenameUsed = false;
};

/// The tutorial's steps and the levels at which features open. The fields declared here outlast `SetDefaults`.
struct TutorialScriptableObject : TutorialProgress {
    /// The level at which a feature ("Events", "Beauty Pageant" ...) opens. Throws for a key that names none.
    static int UnlockAtLevel(std::string_view feature);
    /// Whether the player has reached that level.
    static bool IsUnlocked(std::string_view feature);

    /// Turns the tutorial off and forgets its progress.
    void SetDefaults();

    /// Reads the answer of "tutorial/get/active".
    void Parse(const Json& answer);

    /// The step's position in `mainSteps`, or -1.
    int IndexOf(TutorialMainStep step) const;
    /// Whether the current step stands at that step of the list or after it; a step missing from it stands first.
    bool IsStepReached(TutorialMainStep step) const { return IndexOf(currentStep) >= IndexOf(step); }

    std::vector<TutorialMainStep> mainSteps;
    TutorialMainStep currentStep = TutorialMainStep::CreateLady;
    int beautyPageantRequiredJudgeTimes = 2;
    int boutiqueBuyItemsRequirement = 1;
    int startingDiamonds = 0; ///< What the boutique step puts into an empty purse, with the emeralds.
    int startingEmeralds = 0;
    bool isChangingScenes = false;

    // The introductions that the server knows she has seen.
    bool isApartmentFirstVisited = false;
    bool isBoyfriendActionDone = false;
    bool isBoyfriendGetDone = false;
    bool isGalleryFirstVisited = false;
    bool isProfileFirstVisited = false;
    bool isEventsFirstVisited = false;
    bool isWardrobeFavoritesArchiveIntroCompleted = false;

private:
    void AddStep(const Json& quest);
};

inline TutorialScriptableObject TutorialData;

} // namespace velmora
