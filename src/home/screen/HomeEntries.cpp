/*
 * Turns taps on the entries beside the lady into scene changes, windows and popups of the shell.
 * The buttons are connected once at creation, and some handlers first leave in shared state what
 * the next scene is to show. The car and the achievements explain themselves at their first tap on
 * a device: the tap is spent on a hint whose button calls the same handler again, and a key in the
 * preferences lets the second call through.
 */
#include "home/screen/HomeEntries.h"

#include "core/state/ApartmentData.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "engine/ui/controls/Button.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr char kCarHintKey[] = "isHomeOnCarClicked";
constexpr char kAchievementsHintKey[] = "isHomeOnAchievementsClicked";

} // namespace

REGISTER_COMPONENT(HomeEntries);

// Found through the wardrobe button, which therefore has to stay a direct child of the column.
const Node* HomeEntries::Column() const {
    return btnWardrobe->node->Parent();
}

void HomeEntries::OnCreate() {
    btnWardrobe->onClick.Connect(this, &HomeEntries::OnWardrobeClick);
    transformBtnApartment->onClick.Connect(this, &HomeEntries::OnApartmentClick);
    btnGallery->onClick.Connect(this, &HomeEntries::OnGalleryClick);
    btnCamera->onClick.Connect(this, &HomeEntries::OnCameraClick);
    btnPopularity->onClick.Connect(this, &HomeEntries::OnPopularityClick);
    btnInventory->onClick.Connect(this, &HomeEntries::OnInventoryClick);
    btnCar->onClick.Connect(this, &HomeEntries::OnCarClick);
    btnAchievements->onClick.Connect(this, &HomeEntries::OnAchievementsClick);
    // The car's mark hangs on the same key as its hint, so it shows until the first tap has stored
    // that key.
    newCar->SetActive(!Platform::Current().preferences.HasKey(kCarHintKey));
}

void HomeEntries::CheckLevelRequirements() {
    // The mark needs both: the gallery unlocked and not yet visited.
    newGallery->SetActive(TutorialData.IsUnlocked("Gallery") && !TutorialData.isGalleryFirstVisited);
}

void HomeEntries::OnWardrobeClick() {
    // Set before the scene change, so that the choice is in place when the scene starts.
    StaticData.storeType = StoreType::Lady;
    GUIManager::instance->TransitionToNextScene("Wardrobe");
}

void HomeEntries::OnApartmentClick() {
    ApartmentData.ladyID = StaticData.selectedProfileLadyId;
    GUIManager::instance->TransitionToNextScene("Apartment");
}

void HomeEntries::OnGalleryClick() {
    GUIManager::instance->OpenGallery(StaticData.selectedProfileLadyId, StaticData.selectedProfilePlayerId);
}

void HomeEntries::OnCameraClick() {
    GUIManager::instance->OpenCamera();
}

void HomeEntries::OnPopularityClick() {
    GUIManager::instance->OnPopularityClick();
}

void HomeEntries::OnInventoryClick() {
    GUIManager::instance->OpenInventory();
}

void HomeEntries::OnCarClick() {
    newCar->SetActive(false);
    // At the first tap the handler ends here; the hint's button calls it again, the key exists by
    // then, and the garage check below runs.
    if (ShowHintOnce({kCarHintKey, "tutorial_firstclick_car", "tutorial_continue"}, &HomeEntries::OnCarClick)) return;
    if (PlayerData.haveGarageAccess) {
        GUIManager::instance->TransitionToNextScene("Cars");
    } else {
        GUIManager::instance->ShowTutorialPopup(Translate("car_click_no_car_owned"), Translate("global_ok"), {});
    }
}

void HomeEntries::OnAchievementsClick() {
    const Hint hint{kAchievementsHintKey, "tutorial_firstclick_achievements", "global_ok"};
    if (!ShowHintOnce(hint, &HomeEntries::OnAchievementsClick)) GUIManager::instance->OpenAchievementsWindow();
}

// Gives the handler that asks a way to run twice: true means that the popup has taken this tap,
// and the caller must stop.
bool HomeEntries::ShowHintOnce(const Hint& hint, void (HomeEntries::*onTap)()) {
    Preferences& preferences = Platform::Current().preferences;
    if (preferences.HasKey(hint.preference)) return false;
    // Stored before the popup opens: the repeated tap would otherwise find no key and show the
    // hint again without end.
    preferences.SetInt(hint.preference, 1);
    GUIManager::instance->ShowTutorialPopup(Translate(hint.textTag), Translate(hint.buttonTag), {this, onTap});
    return true;
}

} // namespace velmora
