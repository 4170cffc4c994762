#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace velmora {

class Pets;
class ProfileController;
class WardrobeAndArchive;

/// The wardrobe's steps: a first look saved in the first play, the introduction of favourites and the archive at
/// their level, and a look saved for her pet. The first and the last move the tutorial on by themselves; the
/// introduction ends the overlay with its OK.
class WardrobeTutorial : public Component {
public:
    Routine SaveLadyLook();
    Routine IntroToFavouritesAndArchive();
    /// No step of the server's list leads here; the developer tools start it at the pet's wardrobe.
    Routine SavePetLook();
    Routine SendToPetWardrobeIfNeeded();
    Routine FindReferences();
    /// The opening's margins around the lady at home, its top brought down to the foot of her name plate where the
    /// plate lies across it.
    static Insets OpeningBelow(const Node& plate, const Node& target, Insets margins);

    // The wardrobe's hooks
    void OnWardrobeCategorySelected();
    void OnWardrobeItemSelected();
    void OnWardrobeLadyLoaded();
    void OnItemToBeAddedToArchive();

    /// Taps that the blocker caught: the save button of a guided look, and the favourite and archive buttons of the
    /// introduction, which stay under the blocker.
    void OnCertainCoordinatesInGuidedTutorialClicked(Vec2 coordinates);
    void OnCertainCoordinatesLevelTutorialClicked(Vec2 coordinates);

    /// What follows the pet's look; without one, the next step of the list.
    Action onFinished;

    Ref<WardrobeAndArchive> wardrobeAndArchive;
    Ref<Pets> pets;
    bool isLadyLoaded = false;
    bool isPlayerFinishedWithFavourites = false;
    bool shouldBlockAddToFavouritesButton = false;

private:
    Routine LeadToLadyWardrobe();
    Routine GlideHomeToPet(Ref<ProfileController> home);
    void ShakeCategories() const;
    void ShineItems(bool shine) const;
    void SelectButton();
    void OnFavouritesExplained();
    void FinishIntroduction();
};

} // namespace velmora
