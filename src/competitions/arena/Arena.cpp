/*
 * Runs the arena scene, from the player's standing to a duel and back. The first usable answer to
 * the standing request fills the opening screen and uncovers the scene; later ones only refresh
 * the figures. A challenge goes from GetChallengeRequest through OnGetChallengeRequestDone to
 * ShowDuel, which hands the rounds to the duel controller. ShowDuel also stores the refill flags,
 * which are read once the duel has finished. isSearching keeps a second challenge from being
 * requested while it is held.
 */
#include "competitions/arena/Arena.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/ports/ArenaExtension.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/state/records/PopularityNotifications.h"
#include "core/text/Translation.h"
#include "engine/time/Time.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "store/boosters/PopularityBoostersController.h"

namespace velmora {
namespace {

/// The most that the offer of a refill waits for a duel's rewards to land.
constexpr float kRewardsLandingPatience = 4;

} // namespace

REGISTER_COMPONENT(Arena);

void Arena::OnCreate() {
    duelStats->btnChallenge->onClick.Connect(this, &Arena::OnPressChallengeButton);
    duelStats->btnPopularity->onClick.Connect(this, &Arena::OnPressPopularityButton);
    duelStats->btnBoosters->onClick.Connect(this, &Arena::OnPressBoostersButton);
    duelController->btnPopularity->onClick.Connect(this, &Arena::OnPressPopularityButton);
    duelController->btnBoosters->onClick.Connect(this, &Arena::OnPressBoostersButton);
    // Goes straight to the next request without passing through the opening screen, so ShowDuel
    // has to clean up after the previous duel itself.
    duelController->onFindAnother.Connect(this, &Arena::GetChallengeRequest);
    duelController->onBackToSearch.Connect(this, &Arena::BackToSearch);
    duelController->onDuelFinished.Connect(this, [this] {
        ShowArenaExtensions();
        CheckForFreeRefillPopup();
    });
}

void Arena::OnStarted() {
    GUIManager::instance->UpdatePlayerResources();
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    GetDuelData();
    UpdatePopularityNotificationDots();
    PopularityNotifications::OnPopularityNotificationHandlers.Connect(this, &Arena::UpdatePopularityNotificationDots);
}

// The event belongs to PopularityNotifications, not to this scene, so the handler is taken off
// when the scene is disabled.
void Arena::OnDisable() {
    PopularityNotifications::OnPopularityNotificationHandlers.Disconnect(this);
}

// Her standing

void Arena::GetDuelData() {
    WebCom::instance->Request(this, "arena/duel", {}, &Arena::OnGetDuelDataDone);
}

void Arena::OnGetDuelDataDone(const Json& answer) {
    if (!answer.IsObject()) {
        // A page that is not an answer, even one with a good status, must not keep the scene covered.
        if (isFirstLoad) {
            GUIManager::instance->TransitionToThisScene();
            GUIManager::instance->ShowErrorPopup(Translate("arena_error_generic"));
        }
        // A failed first load leaves isFirstLoad true, so a later good answer still does the full
        // setup. A failed refresh keeps the figures already on screen.
        return;
    }
    // The flag is only raised here: an answer without a running promotion leaves it as it was, and
    // so does the tutorial.
    const Json& promotion = answer["active_promotion"];
    if (!TutorialData.isEnabled && promotion.IsObject() && promotion.TryGetInt("time_left") > 0)
        StaticData.isArenaBlackFridayPromoActive = true;

    const std::string url = answer.TryGetString("lady_image", PlayerData.lady_image_url);
    const DuelPopularityData data = DuelPopularityData::Parse(answer);
    if (!isFirstLoad) return duelStats->UpdateDuelStats(data);
    isFirstLoad = false;
    // Fills the screen before the transition, so that the scene is not uncovered empty.
    DisplayCurrentLady(url, data);
    GUIManager::instance->TransitionToThisScene();
}

void Arena::DisplayCurrentLady(const std::string& ladyImageUrl, const DuelPopularityData& duelPopularityData) {
    leftLadyStats.SetToCurrentLady();
    appearanceLeft->BasicImagesModelBind(std::vector{ladyImageUrl});
    duelController->MoveCurrentLadyToShownPosition();
    // When the stats panel reports a change, the standing is requested again. By then isFirstLoad
    // is false, so the answer only updates the figures and does not come back here.
    duelStats->OnStatsChanged = {this, &Arena::GetDuelData};
    duelStats->UpdateDuelStats(duelPopularityData);
    duelStats->Show();
    headerPanel->Show();
    // A null second lady means that there is no opponent yet.
    headerPanel->Set(&leftLadyStats, nullptr);
    headerPanel->DisplayCurrentLady();
    ShowArenaExtensions();
}

void Arena::UpdatePopularityNotificationDots() {
    goDuelStatsPopularityDot->SetActive(StaticData.hasPopularityAction);
    goDuelControllerPopularityDot->SetActive(StaticData.hasPopularityAction);
}

// Buttons

void Arena::OnPressPopularityButton() {
    GUIManager::instance->OnPopularityClick();
    // The popularity data can still be unset, so it is tested before isWeak is read.
    if (duelStats->CurrentPopularityData && duelStats->CurrentPopularityData->isWeak)
        AnalyticsManager::LogGenericEvent("Arena_IsWeak_OpenPopularity");
}

void Arena::OnPressBoostersButton() {
    PopularityBoostersController::Instance()->Open(0);
    if (duelStats->CurrentPopularityData && duelStats->CurrentPopularityData->isWeak)
        AnalyticsManager::LogGenericEvent("Arena_IsWeak_OpenBoosters");
}

void Arena::OnPressChallengeButton() {
    GetChallengeRequest();
}

void Arena::OnPressBackToSearch() {
    BackToSearch();
}

void Arena::HidePanels() {
    duelStats->Hide();
}

void Arena::LoadAppearanceImages(const DuelLadyData& ladyData, LadyModelController& appearance, const std::string& key,
                                 const Json& data) {
    // The list under the key wins if the lady has no image of her own or her player id is "0".
    // With id "0" but no list in the data, her own URL is used after all.
    if ((ladyData.ladyImageUrl.empty() || ladyData.playerId == "0") && data[key].IsList())
        return appearance.BasicImagesModelBind(data[key], RequestOptions::NoCache);
    appearance.BasicImagesModelBind(std::vector{ladyData.ladyImageUrl}, RequestOptions::NoCache);
}

// Waits for one side and then the other, which takes as long as the slower of the two: if the left
// side has finished meanwhile, the second wait has nothing left to do.
Routine Arena::WaitForAppearanceImages(Action onReady) {
    co_await Until([this] { return !appearanceRight->IsLoading(); });
    co_await Until([this] { return !appearanceLeft->IsLoading(); });
    onReady();
}

void Arena::ShowArenaExtensions() {
    for (ArenaExtension* extension : node->GetAllInChildren<ArenaExtension>(Search::All)) extension->CheckObjects();
}

// A challenge

void Arena::GetChallengeRequest() {
    // The request below is given isSearching to hold, so a press that comes while it is held ends
    // here without a second request.
    if (isSearching) return;
    if (duelStats->CurrentPopularityData && duelStats->CurrentPopularityData->isWeak)
        AnalyticsManager::LogGenericEvent("Arena_IsWeak_Challenge");
    WebCom::instance->Request(this, "arena/get/challenge", {}, &Arena::OnGetChallengeRequestDone,
                              {.holding = isSearching});
}

void Arena::OnGetChallengeRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // Compared as text: "0" is a refusal, "2" means too little energy, and anything else goes on
    // to ShowDuel.
    const std::string status = answer.TryGetString("status");
    // A refusal never plays as a duel, whether or not it says why.
    if (status == "0") {
        duelController->ShowSearchAgain();
        ShowArenaExtensions();
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
        return;
    }
    if (status == "2") {
        duelController->ShowSearchAgain();
        ShowArenaExtensions();
        GUIManager::instance->ShowNotEnoughArenaEnergy(answer.TryGetBool("is_free_refill"));
        return;
    }
    ShowDuel(answer);
}

void Arena::ReadLady(const Json& answer, const LadyKeys& keys, DuelLadyData& lady, LadyModelController& appearance,
                     RequestOptions options) {
    // The info object is read first, so the name and ids from the answer's top level overwrite
    // whatever it set.
    DuelLadyData::TryParseLadyData(answer[keys.info], lady);
    lady.ladyName = answer.TryGetString(keys.name);
    lady.ladyId = answer.TryGetString(keys.ladyId);
    lady.playerId = answer.TryGetString(keys.playerId);
    const std::string image = answer.TryGetString(keys.image);
    // An empty or unchanged image keeps the pictures already bound. The name and ids are stored by
    // then, so only the picture is skipped.
    if (image.empty() || (!lady.ladyImageUrl.empty() && lady.ladyImageUrl == image)) return;
    lady.ladyImageUrl = image;
    appearance.BasicImagesModelBind(std::vector{image}, options);
}

void Arena::ShowDuel(const Json& answer) {
    // Clears the previous duel's reward, headers and stars before the new ladies are read.
    duelController->HideRewardPanel();
    duelController->SetActive(false);
    duelController->goWinnerHeader->SetActive(false);
    duelController->goDrawHeader->SetActive(false);
    duelController->goSearchAgain->SetActive(false);
    duelController->goLeftStarsParent->SetActive(false);
    duelController->goRightStarsParent->SetActive(false);
    duelStats->HideButtons();

    // The attacker goes into the left stats, the same object that holds the player's lady on the
    // opening screen.
    ReadLady(answer, {"attacker_info", "attacker_name", "attacker_lady_id", "attacker_player_id", "attacker_image"},
             leftLadyStats, *appearanceLeft, RequestOptions::None);
    ReadLady(answer, {"victim_info", "victim_name", "victim_lady_id", "victim_player_id", "victim_image"},
             rightLadyStats, *appearanceRight, RequestOptions::NoCache);
    // The panel receives pointers to members of this class, so both ladies must be read before it
    // displays them.
    headerPanel->Set(&leftLadyStats, &rightLadyStats);
    headerPanel->Show();
    headerPanel->DisplayAuto();

    duelController->SetAndStartChallenge(answer["reward"], answer["rounds"], answer.TryGetInt("won"),
                                         leftLadyStats.ladyName, rightLadyStats.ladyName);
    duelController->SetBoosters(answer.TryGetBool("attacker_has_boosters"), answer.TryGetBool("victim_has_boosters"));
    duelController->SetCarBoosters(answer.TryGetBool("attacker_has_car_boosters"),
                                   answer.TryGetBool("victim_has_car_boosters"));
    DuelController::ParseUpdatedPlayerResource(answer["lady_stats"]);
    // Only stored here, since the offer must wait for the end of the duel. The next duel
    // overwrites both flags.
    shouldShowRefillPopup = answer.TryGetBool("show_refill_popup");
    isRefillFree = answer.TryGetBool("is_free_refill");
}

// Back

void Arena::BackToSearch() {
    // Without this, a search still held would make GetChallengeRequest return early and the
    // challenge button would do nothing.
    isSearching.Release();
    // The opening screen comes back, so that she can challenge again.
    duelController->MoveCurrentLadyToShownPosition();
    duelStats->Show();
    headerPanel->Show();
    headerPanel->Set(&leftLadyStats, nullptr);
    headerPanel->DisplayCurrentLady();
    ShowArenaExtensions();
}

void Arena::CheckForFreeRefillPopup() {
    // The second condition keeps a repeated finish from starting another wait, and thus a second
    // popup, while one is under way.
    if (!shouldShowRefillPopup || isRefillOfferComing) return;
    isRefillOfferComing = true;
    StartRoutine(OfferRefillOnceRewardsLand());
}

// The offer lies under the flights of the rewards, which would cross its title on their way to the header: it comes
// once they have landed, or after a few seconds at most.
Routine Arena::OfferRefillOnceRewardsLand() {
    // Adds up frame times: at half a second per frame it gives up after 8 frames. If the rewards
    // have already landed, the body never runs and the offer comes without a wait.
    for (float waited = 0; !duelController->AreRewardsLanded() && waited < kRewardsLandingPatience;
         waited += Time::Delta())
        co_await NextFrame();
    isRefillOfferComing = false;
    // Reads isRefillFree after the wait, so if another duel has been shown in the meantime, its
    // value is the one used.
    GUIManager::instance->ShowNotEnoughArenaEnergy(isRefillFree);
}

} // namespace velmora
