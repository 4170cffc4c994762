/*
 * Walks the player through the wardrobe in three coroutines: a first look saved, favourites and
 * the archive, and a look for the pet. Each one hooks itself to the wardrobe's events, brings her
 * to the wardrobe scene if she is elsewhere, then repeats one pattern: say something, open the
 * blocker around one target, and wait until a flag or the screen itself shows that she has done
 * it. The hooks run outside the coroutines and pass progress on through TutorialData and this
 * component's own flags, so a flag has to be unset before the wait that relies on it. Any wait may
 * outlast the wardrobe screen, which is why its reference is tested again after waits.
 */
#include "tutorial/scripts/wardrobe/WardrobeTutorial.h"

#include <cmath>

#include "avatar/wardrobe/WardrobeAndArchive.h"
#include "avatar/wardrobe/WardrobeItemCellView.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/animation/Motion.h"
#include "engine/scene/Screen.h"
#include "engine/text/RichText.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "home/pets/Pets.h"
#include "home/screen/HomeFigures.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/LadyInfoPanel.h"
#include "home/screen/ProfileController.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "tutorial/overlay/TutorialBlocker.h"
#include "tutorial/scripts/pets/PetsTutorial.h"
#include "ui_kit/effects/repeating/ShakeEffect.h"

namespace velmora {
namespace {

// Both entries are added while this constant is initialised, and because of the && the second is
// added only if the first Add yields true. The lambdas merely start the coroutine on the
// tutorial's own component when their step is run.
const bool added =
    TutorialScripts::Add(TutorialMainStep::WardrobeSave,
                         {"Wardrobe_SaveLook_200053",
                          [](Tutorial& t) { return t.Script(&Tutorial::wardrobeTutorial).SaveLadyLook(); }}) &&
    TutorialScripts::Add(TutorialMainStep::WardrobeFavoritesArchive,
                         {"Wardrobe_FavArchive_200097", [](Tutorial& t) {
                              return t.Script(&Tutorial::wardrobeTutorial).IntroToFavouritesAndArchive();
                          }});

/// The shelves sit on the footer; their openings keep clear of the footer's buttons.
const Insets kShelf{10, 10, 0, 10};
/// The band above the shelf that stays open: the item's actions and the save button stand there.
const Insets kAboveShelf{100, 0, 0, 0};
/// The wardrobe's way in at home is the lady herself, and her pet's is the pet: the hand touches them above the middle.
constexpr Vec2 kWardrobeButtonHand{0.3f, 0.8f};
constexpr Vec2 kPetButtonHand{0.2f, 0.3f};
/// The archive's button stays hidden while its x is this far out; then it has slid in.
constexpr float kArchiveButtonSlidX = 190;
constexpr double kArchiveSwitchSeconds = 1;
/// The colour strip has risen above the shelf once an item is chosen.
constexpr float kColorsPanelRisenY = 255;

bool IsCoverShown() {
    return GUIManager::instance->splashScreen->node->IsActiveInTree();
}

// The tap arrives in screen coordinates while the node's bounds are in canvas space, so it is
// converted before the two are compared. A target that is not shown is never hit, even if its
// bounds contain the point.
bool IsTapOn(const Node* target, Vec2 coordinates) {
    return IsShown(target) && target->CanvasBounds().Contains(Screen::ScreenToCanvas(coordinates));
}

// Calls the button's handler directly, so it works although the blocker has caught the tap itself.
// A node without a Button is passed over; the node itself must exist.
void Click(const Node* target) {
    if (Button* button = target->Get<Button>()) button->onClick();
}

bool IsStep(TutorialMainStep step) {
    return TutorialData.currentStep == step;
}

} // namespace

REGISTER_COMPONENT(WardrobeTutorial);

// The first look

Routine WardrobeTutorial::SaveLadyLook() {
    Tutorial& overlay = *Tutorial::instance;
    // The hooks are set before the first wait, so that an event which comes while scenes are still
    // changing is not missed: the lady may have loaded before the routine gets to its wait for
    // isLadyLoaded.
    Ports::tutorialHooks.onWardrobeCategorySelected.action = {this, &WardrobeTutorial::OnWardrobeCategorySelected};
    Ports::tutorialHooks.onWardrobeItemSelected.action = {this, &WardrobeTutorial::OnWardrobeItemSelected};
    Ports::tutorialHooks.onWardrobeLadyLoaded.action = {this, &WardrobeTutorial::OnWardrobeLadyLoaded};
    overlay.onInputCoordinates = {this, &WardrobeTutorial::OnCertainCoordinatesInGuidedTutorialClicked};
    overlay.blocker->BlockEverything();
    co_await Until([] { return !TutorialData.isChangingScenes; });

    if (CurrentScene() != "Wardrobe") {
        co_await LeadToLadyWardrobe();
        // LeadToLadyWardrobe returns as soon as the hand points at the lady, without waiting for
        // the tap. This wait is what holds the routine until she has left home.
        co_await Until([] { return CurrentScene() != "Home"; });
    }
    // The opening over the lady at home would leave the shelf's categories open before the guide points at them.
    overlay.BlockEverything();
    overlay.HideHand();
    overlay.HideTooltips();
    // The scene's name can change before the transition is over, so the screen is looked for only
    // once the change has ended.
    co_await Until([] { return !TutorialData.isChangingScenes; });
    co_await FindReferences();

    wardrobeAndArchive->goDraggablePanel->SetActive(false);
    // Above the save and discard buttons, which show as soon as her look changes.
    overlay.KeepTooltipsClearOf(wardrobeAndArchive->node->Find("saveDiscardBar"));
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_savelook_pickcategory"), {0, 520});
    // OnWardrobeLadyLoaded sets this flag. StripLady works on the lady's figure, so it has to come
    // after the loading.
    co_await Until([this] { return isLadyLoaded; });
    if (wardrobeAndArchive) wardrobeAndArchive->StripLady();
    // The reference reads as null once the screen is gone. Testing that first lets the wait end
    // rather than ask a vanished screen for its panel, and the steps after it then skip what needs
    // the screen.
    co_await Until([this] { return !wardrobeAndArchive || IsShown(wardrobeAndArchive->goCategoriesBottomPanel); });
    // ShakeCategories goes through this list once and does not come back for late icons; called
    // while the list is still empty, it would shake nothing.
    co_await Until([this] { return !wardrobeAndArchive || !wardrobeAndArchive->CategoriesEffects().empty(); });

    ShakeCategories();
    if (wardrobeAndArchive) overlay.BlockAroundTarget(wardrobeAndArchive->goBottomPanel, kShelf);
    co_await Until([] { return TutorialData.isWardrobeCategorySelected; });

    overlay.HideTooltips();
    if (wardrobeAndArchive) overlay.KeepTooltipsClearOf(wardrobeAndArchive->node->Find("saveDiscardBar"));
    overlay.ShowSmallTooltip(Translate("tutorial_wardrobe_savelook_selectitem"), {0, 520});
    ShineItems(true);
    co_await Until([] { return TutorialData.isWardrobeLadyItemSelected; });

    // Low, just above the shelf and the save button, and above the undo too; clear of the dress to be saved, which a
    // long gown takes down to her feet: then her words stand narrower beside her.
    Node* save = wardrobeAndArchive ? wardrobeAndArchive->goBtnSaveCurrentAppearance->node : nullptr;
    if (wardrobeAndArchive) {
        overlay.BlockAroundTarget(wardrobeAndArchive->goBottomPanel, kAboveShelf);
        overlay.KeepTooltipsClearOf(wardrobeAndArchive->btnDiscard->node);
        overlay.KeepTooltipsClearOf(wardrobeAndArchive->node->Find("figureMiddle"));
    }
    overlay.ShowSmallTooltip(Translate("tutorial_wardrobe_savelook_save"), {0, 515});
    ShineItems(false);
    overlay.Shine(save);
    co_await Seconds(0.5);
    if (wardrobeAndArchive) overlay.ShowHand(wardrobeAndArchive->goBtnSaveCurrentAppearance->node, HandType::RightHand);
    co_await Until([] { return TutorialData.isWardrobeOnSaveAppearanceClicked; });

    if (wardrobeAndArchive) {
        Tutorial::Unshine(wardrobeAndArchive->goBtnSaveCurrentAppearance->node);
        // Her look saved, the guide sends her on and dims the wardrobe: the column of what she wears, one light piece
        // in its dark frame, would stand out under the dim as a frame that the guide had left lit.
        wardrobeAndArchive->FoldWornColumn();
    }
    // The tap handler is let go before PopulateTutorial, since the next step may set its own there
    // and clearing it afterwards would wipe that one out. The wardrobe hooks stay set; they look
    // at the current step before they raise a flag.
    overlay.onInputCoordinates = {};
    overlay.HideTooltips();
    overlay.HideHand();
    overlay.ContinueToNextStep();
    overlay.PopulateTutorial();
}

// Her name plate, above her, opens her profile: the opening around her stops below it rather than cut across it.
Insets WardrobeTutorial::OpeningBelow(const Node& plate, const Node& target, Insets margins) {
    // Canvas y grows upwards, so the plate's foot is min.y and the target's head is max.y. Say the
    // target spans y 0 to 600 with a top margin of 40, and the plate lies across it from 580 to
    // 640: 580 is below 640, so the top margin becomes 580 - 600 = -20 and the opening ends at
    // 580, on the plate's foot. With its foot at 620 the margin would be 20; at 700 the plate is
    // out of reach and the margin stays 40.
    const Rect name = plate.CanvasBounds();
    const Rect bounds = target.CanvasBounds();
    // The comparisons are strict, so a plate that merely touches the target's side does not count
    // as lying across it.
    const bool isAcross = name.max.x > bounds.min.x && name.min.x < bounds.max.x;
    const bool isInside = name.min.y < bounds.max.y + margins.top && name.max.y > bounds.min.y;
    if (plate.IsActiveInTree() && isAcross && isInside) margins.top = name.min.y - bounds.max.y;
    return margins;
}

Routine WardrobeTutorial::LeadToLadyWardrobe() {
    Tutorial& overlay = *Tutorial::instance;
    Ref<ProfileController> home;
    // The lambda stores what it finds in home, so the wait ends with the reference filled. Nothing
    // below waits again, so the raw pointers taken from it are used within the same frame.
    co_await Until([&home] { return (home = FindAnywhere<ProfileController>()) != nullptr; });
    Node* button = home->figures->btnLadyWardrobe->node;
    overlay.BlockAroundTarget(button, OpeningBelow(*home->ladyInfo->node, *button, overlay.blocker->padding));
    overlay.ShowHandWithRipple(button, HandType::RightHand, false, kWardrobeButtonHand);
    // Her name plate stays in sight with the word that comes with the hand.
    overlay.KeepTooltipsClearOf(home->ladyInfo->node);
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_savelook_gotowardrobe"), {0, 340});
    home->homeScroller->ToggleScroller(false);
}

// Favourites and the archive

Routine WardrobeTutorial::IntroToFavouritesAndArchive() {
    Tutorial& overlay = *Tutorial::instance;
    Ports::tutorialHooks.onWardrobeCategorySelected.action = {this, &WardrobeTutorial::OnWardrobeCategorySelected};
    Ports::tutorialHooks.onWardrobeItemSelected.action = {this, &WardrobeTutorial::OnWardrobeItemSelected};
    Ports::tutorialHooks.onWardrobeLadyLoaded.action = {this, &WardrobeTutorial::OnWardrobeLadyLoaded};
    Ports::tutorialHooks.onWardrobeErrorAddedToArchive.action = {this, &WardrobeTutorial::OnItemToBeAddedToArchive};
    overlay.onInputCoordinates = {this, &WardrobeTutorial::OnCertainCoordinatesLevelTutorialClicked};
    // TutorialData outlives a step, and the first look leaves the category and item flags raised.
    // Were they not lowered here, the waits below would pass at once and the guide would run ahead
    // of her.
    TutorialData.isWardrobeCategorySelected = false;
    TutorialData.isWardrobeLadyItemSelected = false;
    TutorialData.isFavouriteItemAdded = false;
    TutorialData.isItemAddedToArchive = false;
    TutorialData.isArchiveSelected = false;
    shouldBlockAddToFavouritesButton = false;
    overlay.BlockEverything();
    // The lady's name goes into rich text, so it is escaped first: characters in it that look like
    // markup are then shown as they are.
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_gotowardrobe", EscapeMarkup(PlayerData.lady_name)),
                           {0, 320});

    if (CurrentScene() != "Wardrobe") {
        if (CurrentScene() != "Home") {
            Node* homeButton = GUIManager::instance->Footer->rectHomeButton;
            overlay.BlockAroundTarget(homeButton);
            overlay.ShowHand(homeButton, HandType::RightHand);
            co_await Until([] { return CurrentScene() == "Home"; });
            // The scene can already be Home while the splash screen still covers it; the guide
            // waits for the cover to go before it points at anything.
            co_await Until([] { return !IsCoverShown(); });
        }
        co_await LeadToLadyWardrobe();
    }
    // Holds the routine until she has tapped the lady, as LeadToLadyWardrobe only points. If she
    // began in the wardrobe, it passes straight away.
    co_await Until([] { return CurrentScene() == "Wardrobe"; });
    overlay.BlockEverything();
    co_await Until([] { return !TutorialData.isChangingScenes; });

    overlay.HideTooltips();
    overlay.HideHand();
    co_await FindReferences();
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_chooseitem"), {0, 420});
    co_await Until([this] { return !wardrobeAndArchive || IsOnFooter(wardrobeAndArchive->goCategoriesBottomPanel); });

    ShakeCategories();
    if (wardrobeAndArchive) overlay.BlockAroundTarget(wardrobeAndArchive->goCategoriesBottomPanel, kShelf);
    co_await Until([] { return TutorialData.isWardrobeCategorySelected; });

    if (wardrobeAndArchive) overlay.BlockAroundTarget(wardrobeAndArchive->goBottomPanel, kAboveShelf);
    ShineItems(true);
    co_await Until([this] {
        // An item may already be chosen without the hook having fired in this step; its favourite
        // button being in view is then proof enough, and the routine goes on.
        return TutorialData.isWardrobeLadyItemSelected || !wardrobeAndArchive ||
               IsShown(wardrobeAndArchive->rectBtnFavourite);
    });

    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_addfavorite"), {0, 250});
    ShineItems(false);
    if (wardrobeAndArchive) {
        overlay.BlockAroundTarget(wardrobeAndArchive->rectBtnFavourite);
        overlay.ShowHand(wardrobeAndArchive->rectBtnFavourite, HandType::RightHand);
    }
    // A favourite refused at the limit counts as added: she has seen where favourites go, and the label may not show.
    co_await Until([this] {
        return TutorialData.isFavouriteItemAdded &&
               (!wardrobeAndArchive || IsShown(wardrobeAndArchive->rectFavouriteLabel) ||
                wardrobeAndArchive->AreFavouritesFull());
    });

    overlay.HideHand();
    overlay.BlockEverything();
    overlay.HideTooltips();
    // OnCertainCoordinatesLevelTutorialClicked would still pass on a tap on the favourite button
    // under the blocker. This flag stops it while the explanation is up, and OnFavouritesExplained
    // lowers it again.
    shouldBlockAddToFavouritesButton = true;
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_favorites_desc"), {0, 250}, true,
                           Translate("global_next"), {this, &WardrobeTutorial::OnFavouritesExplained});
    co_await Until([this] { return isPlayerFinishedWithFavourites; });

    overlay.HideHand();
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_favorites_chooseitem"), {0, 500});
    ShineItems(true);
    co_await Until([this] {
        // OnFavouritesExplained has lowered the item flag and deselected the item, so this asks
        // for a fresh choice and not the one that became a favourite.
        return TutorialData.isWardrobeLadyItemSelected || !wardrobeAndArchive ||
               IsShown(wardrobeAndArchive->rectBtnAddToArchive);
    });

    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_taptomove"), {-20, 700});
    SelectButton();
    // The routine may stay here through several items. When one is refused,
    // OnItemToBeAddedToArchive asks for another, and OnWardrobeItemSelected points at the archive
    // button again for the next choice.
    co_await Until([] { return TutorialData.isItemAddedToArchive; });

    ShineItems(false);
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_openarchive"), {0, 250});
    if (wardrobeAndArchive) {
        Node* switcher = wardrobeAndArchive->goBtnStoresSwitcher;
        overlay.BlockAroundTarget(switcher);
        overlay.ShowHand(switcher, HandType::RightHand);
        overlay.Shine(switcher);
    }
    co_await Until([this] {
        // The button comes in from larger x to smaller: at 250 the routine still waits, at 150 it
        // goes on. Pointing at it sooner would put the hand and the opening where the button does
        // not yet stand.
        return !wardrobeAndArchive || wardrobeAndArchive->rectBtnArchive->AnchoredPosition().x < kArchiveButtonSlidX;
    });

    if (wardrobeAndArchive) {
        Tutorial::Unshine(wardrobeAndArchive->goBtnStoresSwitcher);
        overlay.ShowHand(wardrobeAndArchive->rectBtnArchive, HandType::MovingHand);
        overlay.BlockAroundTarget(wardrobeAndArchive->rectBtnArchive);
    }
    co_await Until([] { return TutorialData.isArchiveSelected; });

    // The archive comes in a new scene: the old screen is let go before the new one is looked for.
    Ref<WardrobeAndArchive> leaving = std::exchange(wardrobeAndArchive, nullptr);
    isLadyLoaded = false;
    overlay.HideAll();
    overlay.BlockEverything();
    // The switch needs a moment before the old screen starts to go.
    co_await Seconds(kArchiveSwitchSeconds);
    // The local reference keeps watch on the old screen and turns null when that is destroyed.
    // Looking earlier, FindReferences could find the old screen again and the guide would point
    // into a scene about to vanish.
    co_await Until([&leaving] { return !leaving; });
    co_await FindReferences();

    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_removeitems"), {0, 200});
    co_await Until([this] { return !wardrobeAndArchive || IsShown(wardrobeAndArchive->rectBtnRemoveFromArchive); });
    if (wardrobeAndArchive) {
        overlay.BlockAroundTarget(wardrobeAndArchive->rectBtnRemoveFromArchive);
        overlay.ShowHand(wardrobeAndArchive->rectBtnRemoveFromArchive, HandType::RightHand);
    }
    co_await Until([this] { return !wardrobeAndArchive || IsShown(wardrobeAndArchive->rectArchivePopup); });

    if (wardrobeAndArchive) {
        Node* removeAll = wardrobeAndArchive->rectBtnRemoveAllFromArchive;
        overlay.BlockAroundTarget(removeAll, Insets{0, 0, 20, 0});
        overlay.ShowHand(removeAll, HandType::RightHand);
    }
    co_await Until([] { return TutorialData.isItemRemovedFromArchive; });

    overlay.HideAll();
    overlay.BlockEverything();
    // The coroutine ends with this bubble still up. The step is completed by FinishIntroduction,
    // which runs when she taps the bubble's button.
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_archive_finish"), {0, 450}, true, Translate("Global_Ok"),
                           {this, &WardrobeTutorial::FinishIntroduction});
}

// Runs from the button of the favourites bubble and prepares the second choice: the item flag is
// lowered, the item deselected and the shelf opened again. The waiting coroutine goes on because
// of isPlayerFinishedWithFavourites, which is set even when the screen is gone.
void WardrobeTutorial::OnFavouritesExplained() {
    Tutorial& overlay = *Tutorial::instance;
    shouldBlockAddToFavouritesButton = false;
    overlay.HideHand();
    isPlayerFinishedWithFavourites = true;
    overlay.HideTooltips();
    TutorialData.isWardrobeLadyItemSelected = false;
    if (!wardrobeAndArchive) return;
    wardrobeAndArchive->rectFavouriteLabel->SetActive(false);
    wardrobeAndArchive->DeselectItemInTutorial();
    overlay.BlockAroundTarget(wardrobeAndArchive->goBottomPanel, kAboveShelf);
}

// DestroyTutorial comes last because the overlay is still needed to mark the step. Unlike the
// guided looks, this does not go on to a next step.
void WardrobeTutorial::FinishIntroduction() {
    Tutorial& overlay = *Tutorial::instance;
    overlay.MarkStepAsCompleted();
    TutorialData.isWardrobeFavoritesArchiveIntroCompleted = true;
    overlay.DestroyTutorial();
}

// Her pet's look

Routine WardrobeTutorial::SavePetLook() {
    Tutorial& overlay = *Tutorial::instance;
    Ports::tutorialHooks.onWardrobeCategorySelected.action = {this, &WardrobeTutorial::OnWardrobeCategorySelected};
    Ports::tutorialHooks.onWardrobeItemSelected.action = {this, &WardrobeTutorial::OnWardrobeItemSelected};
    overlay.onInputCoordinates = {this, &WardrobeTutorial::OnCertainCoordinatesInGuidedTutorialClicked};
    // The lady's first look leaves the save flag raised; still up, it would end the wait for the
    // pet's save before she had tapped anything.
    TutorialData.isWardrobeOnSaveAppearanceClicked = false;
    TutorialData.isPetWardrobeCategorySelected = false;
    TutorialData.isPetWardrobeItemSelected = false;
    co_await SendToPetWardrobeIfNeeded();

    overlay.HideAll();
    overlay.BlockEverything();
    co_await Until([] { return !TutorialData.isChangingScenes; });
    co_await FindReferences();

    wardrobeAndArchive->goDraggablePanel->SetActive(false);
    overlay.ShowBigTooltip(Translate("tutorial_wardrobe_dresspet_chooseitem"), {0, 560});
    co_await Until([this] { return !wardrobeAndArchive || IsShown(wardrobeAndArchive->goCategoriesBottomPanel); });
    if (wardrobeAndArchive) overlay.BlockAroundTarget(wardrobeAndArchive->goBottomPanel, kShelf);
    co_await Until([this] { return !wardrobeAndArchive || !wardrobeAndArchive->CategoriesEffects().empty(); });

    ShakeCategories();
    co_await Until([] { return TutorialData.isPetWardrobeCategorySelected; });

    ShineItems(true);
    co_await Until([this] {
        // Three things end the wait: the screen is gone, an item is chosen, or the colour strip
        // has risen far enough. At y 200 the strip is still on its way, at 255 it counts as up.
        // The opening is then raised by the band above the shelf, where the save button stands.
        return !wardrobeAndArchive || wardrobeAndArchive->goColorsPanel->AnchoredPosition().y >= kColorsPanelRisenY ||
               TutorialData.isPetWardrobeItemSelected;
    });
    if (wardrobeAndArchive) overlay.BlockAroundTarget(wardrobeAndArchive->goBottomPanel, kAboveShelf);
    co_await Until([] { return TutorialData.isPetWardrobeItemSelected; });

    overlay.HideTooltips();
    overlay.ShowSmallTooltip(Translate("tutorial_wardrobe_dresspet_save"), {0, 1100});
    if (wardrobeAndArchive) overlay.Shine(wardrobeAndArchive->goBtnSaveCurrentAppearance->node);
    ShineItems(false);
    co_await Seconds(0.5);
    if (wardrobeAndArchive) overlay.ShowHand(wardrobeAndArchive->goBtnSaveCurrentAppearance->node, HandType::RightHand);
    co_await Until([] { return TutorialData.isWardrobeOnSaveAppearanceClicked; });

    if (wardrobeAndArchive) Tutorial::Unshine(wardrobeAndArchive->goBtnSaveCurrentAppearance->node);
    overlay.onInputCoordinates = {};
    overlay.HideTooltips();
    overlay.HideHand();
    TutorialData.isWardrobeOnSaveAppearanceClicked = false;
    // With a callback set, the step list is left alone: the callback runs in place of
    // ContinueToNextStep and PopulateTutorial. It comes after the clearing up, so what it starts
    // finds neither this step's tap handler nor its hand and bubble.
    if (onFinished) co_return onFinished();
    overlay.ContinueToNextStep();
    overlay.PopulateTutorial();
}

Routine WardrobeTutorial::SendToPetWardrobeIfNeeded() {
    Tutorial& overlay = *Tutorial::instance;
    overlay.BlockEverything();
    // Already in the wardrobe there is no way to show. The blocker stays closed until SavePetLook
    // opens it around the shelf.
    if (CurrentScene() == "Wardrobe") co_return;
    if (CurrentScene() != "Home") {
        overlay.ShowBigTooltip(Translate("tutorial_mall_buypetclothes_gotohome"), {0, 257});
        Node* homeButton = GUIManager::instance->Footer->rectHomeButton;
        overlay.BlockAroundTarget(homeButton);
        overlay.ShowHand(homeButton, HandType::RightHand);
        co_await Until([] { return CurrentScene() == "Home"; });
        co_await Until([] { return !IsCoverShown(); });
    }
    overlay.HideTooltips();
    overlay.HideHand();
    Ref<ProfileController> home;
    co_await Until([&home] { return (home = FindAnywhere<ProfileController>()) != nullptr; });
    co_await GlideHomeToPet(home);
    // The glide lasts many frames and ends early if home goes away, so home is looked up again
    // before it is used. If it is gone, the caller carries on and waits for the wardrobe by
    // itself.
    if (!(home = FindAnywhere<ProfileController>())) co_return;

    home->homeScroller->ToggleScroller(false);
    Node* petButton = home->figures->btnPet->node;
    overlay.ShowHandWithRipple(petButton, HandType::RightHand, false, kPetButtonHand);
    overlay.BlockAroundTarget(petButton, PetsTutorial::kPetFigureMargins);
    overlay.Shine(petButton);
    // The pet's screen is recognised by its component being found, not by a scene name, and the
    // same test stores it in the member for the steps below.
    co_await Until([this] { return (pets = FindAnywhere<Pets>()) != nullptr; });

    Node* wardrobe = pets->wardrobeButton->node;
    overlay.BlockAroundTarget(wardrobe);
    overlay.ShowHand(wardrobe, HandType::RightHand, false, {0.5f, 0});
    // Home may have been destroyed while the pet's screen opened, so its pet loses the shine only
    // if the reference still holds.
    if (home) Tutorial::Unshine(home->figures->btnPet->node);
    overlay.Shine(wardrobe);
    co_await Until([] { return CurrentScene() == "Wardrobe"; });
    if (pets) Tutorial::Unshine(pets->wardrobeButton->node);
}

Routine WardrobeTutorial::GlideHomeToPet(Ref<ProfileController> home) {
    // The scroller is put at the start at once, before any wait, so the caller must pass a home
    // that exists. Later frames test the reference on each turn.
    home->homeScroller->Scroller->SetHorizontalNormalizedPosition(0);
    co_await Seconds(0.7);
    // The home glides to its far end, where her pet waits.
    float velocity = 0;
    while (home) {
        ScrollView& scroller = *home->homeScroller->Scroller;
        const float position = scroller.HorizontalNormalizedPosition();
        // SmoothDamp slows as it nears its target of 1, so the last stretch would take long for
        // little movement; from 0.9 on the glide counts as finished. velocity lives outside the
        // loop because SmoothDamp carries its speed from frame to frame in it.
        if (std::abs(position) >= 0.9f) break;
        scroller.SetHorizontalNormalizedPosition(SmoothDamp(position, 1.f, velocity, 0.5f, Time::Delta()));
        co_await NextFrame();
    }
}

// Lookups and effects

Routine WardrobeTutorial::FindReferences() {
    while (!(wardrobeAndArchive = FindAnywhere<WardrobeAndArchive>())) co_await NextFrame();
}

void WardrobeTutorial::ShakeCategories() const {
    if (!wardrobeAndArchive) return;
    for (const Ref<Node>& icon : wardrobeAndArchive->CategoriesEffects()) {
        if (!icon) continue;
        // GetOrAdd reuses an effect that the icon already has, so calling this again sets it going
        // anew and does not pile up a second one.
        ShakeEffect& shake = *icon->GetOrAdd<ShakeEffect>();
        shake.SetShakeEffectRates(2, 0, 0.4f, 1);
        shake.isPlaying = true;
    }
}

// Reaches the cells that exist at the moment of the call; one created later is not lit by it. Each
// call with true is paired with a later one with false, once she has chosen.
void WardrobeTutorial::ShineItems(bool shine) const {
    if (!wardrobeAndArchive) return;
    const Tutorial& overlay = *Tutorial::instance;
    for (const WardrobeItemCellView* cell :
         wardrobeAndArchive->node->GetAllInChildren<WardrobeItemCellView>(Search::All))
        shine ? overlay.Shine(cell->RawImage()) : Tutorial::Unshine(cell->RawImage());
}

// Hooks

void WardrobeTutorial::OnWardrobeCategorySelected() {
    // The step is asked before the store: during either of the lady's steps any category counts as
    // hers, and the store type matters only outside them.
    if (IsStep(TutorialMainStep::WardrobeSave) || IsStep(TutorialMainStep::WardrobeFavoritesArchive))
        TutorialData.isWardrobeCategorySelected = true;
    else if (StaticData.storeType == StoreType::Pet)
        TutorialData.isPetWardrobeCategorySelected = true;
}

void WardrobeTutorial::OnWardrobeItemSelected() {
    if (IsStep(TutorialMainStep::WardrobeSave)) {
        TutorialData.isWardrobeLadyItemSelected = true;
    } else if (IsStep(TutorialMainStep::WardrobeFavoritesArchive)) {
        TutorialData.isWardrobeLadyItemSelected = true;
        // In the introduction, a choice moves the hand only once favourites are explained and the
        // archive button is in view. Before that, raising the flag is enough, as the coroutine
        // does the pointing itself.
        if (!isPlayerFinishedWithFavourites || !wardrobeAndArchive || !IsShown(wardrobeAndArchive->rectBtnAddToArchive))
            return;
        Tutorial::instance->HideHand();
        Tutorial::instance->ShowBigTooltip(Translate("tutorial_wardrobe_archive_taptomove"), {-20, 700});
        SelectButton();
    } else if (StaticData.storeType == StoreType::Pet) {
        TutorialData.isPetWardrobeItemSelected = true;
    }
}

void WardrobeTutorial::SelectButton() {
    // The item's actions settle this frame; the hand goes to where the button then stands.
    After(0, [this] {
        // This runs after the call that scheduled it has returned, so both the screen and the
        // overlay may have gone in between.
        if (!wardrobeAndArchive || !Tutorial::instance) return;
        Tutorial::instance->BlockAroundTarget(wardrobeAndArchive->rectBtnAddToArchive);
        Tutorial::instance->ShowHand(wardrobeAndArchive->rectBtnAddToArchive, HandType::RightHand);
    });
}

void WardrobeTutorial::OnWardrobeLadyLoaded() {
    isLadyLoaded = true;
}

// Follows an item that could not go into the archive. It counts only between the first favourite
// and the first archived item; then the choice is undone and the shelf opened for another try,
// while the coroutine keeps waiting for isItemAddedToArchive.
void WardrobeTutorial::OnItemToBeAddedToArchive() {
    if (!TutorialData.isFavouriteItemAdded || TutorialData.isItemAddedToArchive) return;
    TutorialData.isWardrobeLadyItemSelected = false;
    Tutorial::instance->ShowBigTooltip(Translate("tutorial_wardrobe_archive_favorites_chooseitem"), {0, 420});
    Tutorial::instance->HideHand();
    if (!wardrobeAndArchive) return;
    wardrobeAndArchive->DeselectItemInTutorial();
    Tutorial::instance->BlockAroundTarget(wardrobeAndArchive->goBottomPanel, kAboveShelf);
}

// Taps under the blocker

void WardrobeTutorial::OnCertainCoordinatesInGuidedTutorialClicked(Vec2 coordinates) {
    if (CurrentScene() != "Wardrobe" || !wardrobeAndArchive) return;
    const Node* save = wardrobeAndArchive->goBtnSaveCurrentAppearance->node;
    if (!IsTapOn(save, coordinates)) return;
    // Until an item has been chosen, a tap on the save button does nothing. Either flag will do,
    // because the lady's look and the pet's share this handler.
    if (TutorialData.isWardrobeLadyItemSelected || TutorialData.isPetWardrobeItemSelected) Click(save);
}

void WardrobeTutorial::OnCertainCoordinatesLevelTutorialClicked(Vec2 coordinates) {
    // Once the archive is chosen, both buttons stop answering through the blocker. Until then each
    // has its own condition: the favourite needs a chosen item and no explanation on screen, the
    // archive button needs the explanation to be over.
    if (TutorialData.isArchiveSelected || !wardrobeAndArchive || CurrentScene() != "Wardrobe") return;
    if (IsTapOn(wardrobeAndArchive->rectBtnFavourite, coordinates) && TutorialData.isWardrobeLadyItemSelected &&
        !shouldBlockAddToFavouritesButton)
        Click(wardrobeAndArchive->rectBtnFavourite);
    if (IsTapOn(wardrobeAndArchive->rectBtnAddToArchive, coordinates) && isPlayerFinishedWithFavourites)
        Click(wardrobeAndArchive->rectBtnAddToArchive);
}

} // namespace velmora
