/*
 * Runs the home screen: it gets the profile answer and spreads it over the room's parts. OnStarted
 * prepares the shell, tutorials and popups, then takes the answer kept by the sign-in or requests
 * one. Both ways meet in GetProfileDataDone, which parses the answer whole, shows it, adopts the
 * player's data and only then does what depends on that data: wishes, bans and waiting panels.
 * Taps on the boyfriend and the pet open their menus here, or lead to another scene when she has
 * no such companion.
 */
#include "home/screen/ProfileController.h"

#include <utility>

#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/ports/ChatPort.h"
#include "core/ports/Signals.h"
#include "core/ports/TutorialPort.h"
#include "core/state/ApartmentData.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "home/banners/GiftsTimer.h"
#include "home/banners/HomeBadges.h"
#include "home/banners/HomeSales.h"
#include "home/screen/CacheUpkeep.h"
#include "home/screen/CompanionMenu.h"
#include "home/screen/HomeEntries.h"
#include "home/screen/HomeFigures.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/LadyInfoPanel.h"
#include "home/screen/OwnProfile.h"
#include "home/screen/SideEntries.h"
#include "home/start/LiveEvents.h"
#include "home/start/StartPrompts.h"
#include "notices/consents/ConsentsPopup.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {
namespace {

constexpr float kSmoothEntrySeconds = 2;
// The type of ban, as a key of PlayerData.isBanned, that shuts her out of the game.
constexpr int kBanFromGame = 1;

// A chat that fails to connect is logged and goes no further, so the rest of the hand-over from
// the sign-in still runs.
void ConnectChat() {
    try {
        Ports::chat->Connect();
    } catch (const std::exception& error) {
        AnalyticsManager::LogException("Chat connecting", "Failed to connect", error.what());
    }
}

} // namespace

REGISTER_COMPONENT(ProfileController);

void ProfileController::OnCreate() {
    // A second controller removes itself before it connects anything; otherwise each tap and
    // signal would be handled twice.
    if (instance) {
        SetActive(false);
        node->Destroy();
        return;
    }
    instance = this;
    figures->btnBoyWardrobe->onClick.Connect(this, &ProfileController::OnBoyfriendClick);
    figures->btnPet->onClick.Connect(this, &ProfileController::OnPetClick);
    // A tap on the lady does the same as the wardrobe entry.
    figures->btnLadyWardrobe->onClick.Connect(entries.Get(), &HomeEntries::OnWardrobeClick);
    Ports::onClosePetOrBoyfriend.Connect(this, &ProfileController::ClosePetOrBoyfriend);
    Ports::onOpenBoyfriend.Connect(this, &ProfileController::OnBoyfriendClick);
}

void ProfileController::OnStarted() {
    GUIManager& shell = *GUIManager::instance;
    // The timed request is left out when high performance is on already.
    if (shell.GetPerformance() != Performance::High) shell.SetPerformance(Performance::High, kSmoothEntrySeconds);
    StartTutorials();
    // On her way to her pet's room the cover stays until her home is whole, or it would show the room without her.
    isCoverHeldForProfile = StaticData.isTransitionToPetTraining;
    if (!isCoverHeldForProfile) shell.TransitionToThisScene();
    SoundManager::instance->StartMusic(audioMusic);
    SoundManager::instance->StopAmbient();
    startPrompts->CarryOutPendingAction();

    StaticData.isMallStoreDiscountAvailable = false;
    StaticData.isMallStoreCurrentDiscountAvailable = false;

    startPrompts->OpenWaitingPopups();
    badges->UpdateHomeNotifications(true);
    // During the tutorial the gifts' timer is not started.
    if (!TutorialData.isEnabled) giftsTimer->Begin();

    // Coming from the sign-in, the profile answer has been loaded already and is not requested a
    // second time.
    if (shell.previousScene == "Login") {
        TakeOverFromLogin();
    } else {
        GetProfileData();
    }
    SubscribeToSocketEvents();
}

void ProfileController::StartTutorials() {
    if (!TutorialData.isEnabled) {
        // Outside the tutorial the marks and entries follow her level; in it, the wheel follows
        // the step reached.
        CheckLevelRequirements();
        GUIManager::instance->CheckForOnLevelUpTutorial();
        startPrompts->RemindGuest();
    } else {
        // The first play shows the wheel once it comes to it.
        sideEntries->canvasDailyWheel->SetActive(TutorialData.IsStepReached(TutorialMainStep::CheckDailyWheel));
        // A tutorial that is still running goes on by itself; a new one starts at the saved step
        // only when there is none.
        if (!Ports::tutorial->Exists()) Ports::tutorial->Start(TutorialData.currentStep);
    }
}

void ProfileController::TakeOverFromLogin() {
    // The exchange empties the shared copy, so the answer is used once and does not linger.
    GetProfileDataDone(std::exchange(StaticData.LoginLoadedPlayerData, {}));
    // An answer that sends her back to the sign-in connects no chat, opens no agreements over it and leaves the
    // response cache for the next hand-over.
    if (!profileData) return;
    if (PlayerData.showConsentsPopup) ConsentsPopup::Instance()->Show();
    if (TutorialData.IsUnlocked("Chat")) ConnectChat();
    KeepUpResponseCache();
}

// Asks by lady id when one is selected, then by the selected player, and with neither by the
// player herself. All answers end in GetProfileDataDone.
void ProfileController::GetProfileData() {
    if (!StaticData.selectedProfileLadyId.empty()) {
        WebCom::instance->Request(this, "player/get/profile/by/lady/id",
                                  {{"lady_id", StaticData.selectedProfileLadyId}},
                                  &ProfileController::GetProfileDataDone);
        return;
    }
    const std::string& selected = StaticData.selectedProfilePlayerId;
    WebCom::instance->Request(this, "player/get/profile", {{"id", selected.empty() ? PlayerData.playerId : selected}},
                              &ProfileController::GetProfileDataDone);
}

void ProfileController::GetProfileDataDone(const Json& answer) {
    // Anything that is not a profile leads back to the sign-in. A held cover is released first, as
    // the success path that would release it is not reached.
    if (!ProfileData::IsProfile(answer)) {
        UncoverIfHeld();
        GUIManager::instance->TransitionToNextScene("Login");
        return;
    }
    const ProfileData profile = ProfileData::Parse(answer);
    // Both readings come before the first change: one that throws leaves profileData, the room and
    // the player's state as they were.
    const OwnProfile own = OwnProfile::Read(profile, answer);
    profileData = profile;
    if (answer.Has("deals")) sales->Show(answer["deals"]);
    ladyInfo->UpdateMainInfo(*profileData);
    figures->Show(*profileData);
    sideEntries->EnableButtons();

    // Must precede the wishes, the ban and the pending panels below, which all read the player's
    // state that this writes.
    AdoptOwnProfile(*profileData, own);
    // An answer without a pet id keeps the one known before.
    currentPetId = answer.TryGetInt("pet_id", currentPetId);
    // The companions stand further along the room, so a waiting one is also announced by the
    // arrow.
    if (figures->ShowWishes(answer)) homeScroller->ShowScrollArrow();

    ShowGameBan();
    OpenPendingPanels();
    // After the pending panels, so that the pet's menu is already opening when the cover goes.
    UncoverIfHeld();
    Ports::tutorialHooks.onLoadingOnSceneFinished();
}

void ProfileController::UncoverIfHeld() {
    // The flag is cleared as it is read, so the cover is released once, and a later profile answer
    // does not repeat the transition.
    if (std::exchange(isCoverHeldForProfile, false)) GUIManager::instance->TransitionToThisScene();
}

void ProfileController::ShowGameBan() {
    if (!PlayerData.isBanned.contains(kBanFromGame)) return;
    const PlayerBan& ban = PlayerData.isBanned.at(kBanFromGame);
    // The server's reason is escaped, so that characters in it are shown as text and not taken as
    // markup. The popup's button logs her out.
    GUIManager::instance->ShowErrorPopup(Translate("global_ban_game", ban.endTime) + "\n\n" + EscapeMarkup(ban.reason),
                                         {GUIManager::instance.Get(), &GUIManager::Logout});
}

// Carries out what an earlier scene asked for. Each flag is cleared as it is read, even when the
// second condition then fails, so a wish is tried once and does not come back with the next
// answer.
void ProfileController::OpenPendingPanels() {
    if (std::exchange(ApartmentData.isProfile, false) && !ApartmentData.ladyID.empty())
        GUIManager::instance->OpenProfile({.ladyId = ApartmentData.ladyID});
    if (std::exchange(StaticData.isTransitionToPetTraining, false) && !TutorialData.isEnabled) OnPetClick();
    if (std::exchange(StaticData.isTransitionToBoyfriend, false)) OnBoyfriendClick();
}

// Shows the portrait held in the player's state without asking for the profile again.
void ProfileController::RefreshPlayerAvatar() {
    ladyInfo->ShowAvatar(PlayerData.avatarUrl);
}

void ProfileController::CheckLevelRequirements() {
    entries->CheckLevelRequirements();
    sideEntries->CheckLevelRequirements();
}

void ProfileController::OnBoyfriendClick() {
    if (!PlayerData.hasBoyfriend) {
        GUIManager::instance->TransitionToNextScene("Clubs");
        return;
    }
    // Open returns false for a menu that is open already, and a second tap then starts no
    // tutorial.
    if (!boyfriendMenu->Open()) return;
    // The lesson about his wishes starts once she has got him and has not yet done it, unless
    // another tutorial is running.
    if (TutorialData.isBoyfriendGetDone && !TutorialData.isBoyfriendActionDone && !Ports::tutorial->Exists())
        Ports::tutorial->Start(TutorialMainStep::BoyfriendKissAndCall);
}

void ProfileController::OnPetClick() {
    // Goes by the player's state, so OpenPendingPanels may call this only after the answer has
    // been adopted.
    if (PlayerData.hasPet) {
        petsMenu->Open();
    } else {
        GUIManager::instance->TransitionToNextScene("PetShop");
    }
}

// Serves a signal that does not say which menu is meant: the boyfriend's is closed if open,
// otherwise the pet's, where Close does nothing if that one is shut too.
void ProfileController::ClosePetOrBoyfriend() {
    if (boyfriendMenu->IsOpen()) {
        // His panel may still be waiting for its answer behind the busy circle.
        GUIManager::instance->LoadingIndicatorRequestDone();
        boyfriendMenu->Close();
    } else {
        petsMenu->Close();
    }
}

} // namespace velmora
