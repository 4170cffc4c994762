/*
 * Runs the carnival street: its buttons, the fashion machine's lock, and the pins on the two
 * games. OnCreate connects the buttons, and OnStarted then sets the lock and pins from the
 * player's state. Both games leave through GoTo, which lets one tap through and ignores the rest
 * while the guard is set.
 */
#include "home/streets/CarnivalStreet.h"

#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/scene/Scenes.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

namespace {

constexpr std::string_view kFashionMachine = "FashionMachine";

} // namespace

REGISTER_COMPONENT(CarnivalStreet);

void CarnivalStreet::OnCreate() {
    fashionMachineButton->onClick.Connect(this, &CarnivalStreet::GoToFashionMashine);
    btnLuckyCards->onClick.Connect(this, &CarnivalStreet::GoToLuckyCards);
    btnAuction->onClick.Connect(this, &CarnivalStreet::GoToAuction);
    // When the requested scene doesn't exist the player stays here, and without this release the
    // guard would leave both games' buttons dead.
    Scenes::onMissing.Connect(this, [this](const std::string&) { isButtonClicked.Release(); });
}

void CarnivalStreet::OnStarted() {
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    CheckFashionMachineLockStatus();
    GUIManager::instance->TransitionToThisScene();
    pinLuckyCards->TogglePin(StaticData.hasLuckyCardsDollarsAction);
    // A locked machine gets no pin, even if it has an action running.
    pinFashionMachine->TogglePin(StaticData.hasFashionMachineDollarsAction && TutorialData.IsUnlocked(kFashionMachine));
    // Asked only until the first visit is recorded; the result is kept in PlayerData.
    if (!PlayerData.isCarnivalFirstVisited)
        PlayerData.isCarnivalFirstVisited = Utilities::SetVisitedLocation("isCarnivalFirstVisited");
}

void CarnivalStreet::CheckFashionMachineLockStatus() {
    const bool isOpen = TutorialData.IsUnlocked(kFashionMachine);
    fashionMachineButton->SetInteractable(isOpen);
    fashionMachineAnimator->SetEnabled(isOpen);
    fashionMachineLock->SetActive(!isOpen);
    // Graying the picture and writing the required level concern only a locked machine.
    if (isOpen) return;

    Utilities::ToGrayscale(fashionMachine);
    Translation::SetText(fashionMachineLockText,
                         Translate("MallStreet_LevelRequired", TutorialData.UnlockAtLevel(kFashionMachine)));
}

// Only shows a notice, so it neither checks nor sets the tap guard.
void CarnivalStreet::GoToAuction() {
    GUIManager::instance->ShowNotification("The Action is closed. \nCome back later.");
}

void CarnivalStreet::GoTo(const std::string& scene) {
    if (isButtonClicked) return;
    isButtonClicked.Set();
    GUIManager::instance->TransitionToNextScene(scene);
}

} // namespace velmora
