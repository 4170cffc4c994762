/*
 * Runs the pageant scene: it loads the pageant's state from the server, shows passes, prices,
 * energy timing and theme, and enters the player's lady in duels. The data answer sets the shared
 * prices, the reward totals, the first page of the history and the theme, and leads to joining the
 * socket room. Two clocks ask the server again, one at the energy deadline and one at the theme's
 * end. News of duels goes to the history panel and, if it concerns the duel on view, to the judge
 * panel as well.
 */
#include "competitions/pageant/BeautyPageant.h"

#include "competitions/pageant/BeautyPageantJudge.h"
#include "competitions/pageant/BeautyPageantScrollerPanel.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/GameSocketManager.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "store/talents/TalentViewController.h"
#include "ui_kit/controls/SceneBackButton.h"

namespace velmora {
namespace {

/// A theme's countdown runs two seconds past its end, so that the server has moved on when it is asked again.
constexpr int kThemeGrace = 2;

// The status is compared as text, and an answer without one does not count as zero.
bool IsStatusZero(const Json& data) {
    return data.Has("status") && data.TryGetString("status") == "0";
}

} // namespace

REGISTER_COMPONENT(BeautyPageant);

void BeautyPageant::OnCreate() {
    btnJudge->onClick.Connect(this, &BeautyPageant::OnPressJudge);
    btnCompete->onClick.Connect(this, &BeautyPageant::OnPressCompete);
    btnScroller->onClick.Connect(this, &BeautyPageant::OnPressOpenScroller);
    btnWardrobe->onClick.Connect(this, &BeautyPageant::OnPressWardrobe);
    btnBeautySalon->onClick.Connect(this, &BeautyPageant::OnPressBeautySalon);
    btnAddEnergy->onClick.Connect(this, &BeautyPageant::OnPressAddEnergy);
    btnTalents->onClick.Connect(this, &BeautyPageant::OnClickOpenTalents);
}

void BeautyPageant::OnStarted() {
    SoundManager::instance->PlayDefaultMusic(audioAmbient);
    panelJudge->SetActive(false);
    goThemeContainer->SetActive(false);
    Translation::SetTextByTag(&*txtThemeInfo, "beautypageant_todays_style_theme");
    if (!PlayerData.lady_image_url.empty()) ladyModelController->LoadImageFromUrl(PlayerData.lady_image_url);
    // The request goes out first, and RefreshSceneData then shows the prices held so far; the
    // answer refreshes the labels once more with the server's.
    GetBeautyPageantData();
    RefreshSceneData();
    UpdateNotifications();
    GUIManager::instance->SetPerformance(Performance::High, 0);
}

void BeautyPageant::OnDisable() {
    // The socket manager may already be gone when the scene is torn down.
    if (!GameSocketManager::Instance) return;
    GameSocketManager::Instance->UnsubscribePageantEvents("");
    // The name is empty until a data answer has brought one, and then there is no room to leave.
    if (!pageantSocketRoom.empty()) GameSocketManager::Instance->LeaveSocketRoom(pageantSocketRoom);
}

// The pageant's state

void BeautyPageant::GetBeautyPageantData() {
    // Set before the request and cleared only at the end of a handler that could read its answer.
    areLogsLoading = true;
    GUIManager::instance->ShowLoadingIndicator(1);
    // The busy circle goes however the request ends: an empty answer calls no handler.
    WebCom::instance->Request(this, "beautypageant/get/data", {}, &BeautyPageant::OnGetBeautyPageantDataDone,
                              {.onEnd = {this, [] { GUIManager::instance->LoadingIndicatorClear(); }}});
}

void BeautyPageant::OnGetBeautyPageantDataDone(const Json& answer) {
    if (!answer.IsObject()) {
        // The history keeps asking for nothing, but the scene must not stay covered.
        GUIManager::instance->TransitionToThisScene();
        GUIManager::instance->ShowErrorPopup(Translate("beautypageant_error_generic"));
        return;
    }
    GUIManager::instance->TransitionToThisScene();
    // A refusal with a message is shown, but reading goes on, so fields that the answer lacks take
    // their defaults below.
    if (answer.Has("message") && IsStatusZero(answer))
        GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
    // Without the field judging is anonymous, and the judge panel then leaves out the header with
    // the ladies' names.
    IsJudgingAnonymous = answer.TryGetBool("anonymous_duels", true);
    ReadTunables(answer);
    ReadUnclaimedRewards(answer);

    // The data answer carries the first page; a later one, at the theme's end, replaces what the first one brought.
    if (hasReadData) {
        // The old rows go and the page count starts over before the new rows are read. If more
        // pages follow, the count goes from 1 to 2, which is the page that GetBeautyPageantLogs
        // asks for next.
        panelScroller->ClearData();
        duelLogsPage = 1;
    }
    hasReadData = true;
    hasMoreDuelLogs = answer.TryGetBool("has_more_duel_logs");
    if (hasMoreDuelLogs) ++duelLogsPage;
    if (answer.Has("bp_theme")) SetTheme(BeautyPageantThemeData::Parse(answer["bp_theme"]));
    panelScroller->SetData(ReadDuels(answer));
    panelScroller->UpdateCollectAllStatus();

    // The data is asked for again at each theme's end, so the flag keeps a later answer from
    // joining the room and subscribing to its events a second time.
    if (IsSocketConnectionEnabled && !isSocketConnected) {
        pageantSocketRoom = answer.TryGetString("feature_room");
        const Json& events = answer["socket_events_to_listen"];
        if (!pageantSocketRoom.empty() && events.IsList() && events.Size() > 0)
            JoinPageantSocketRoom(pageantSocketRoom, events);
    }
    ReadPromotion(answer);
    // Comes after the tunables and the promotion, so that the price labels and promo labels show
    // what this answer brought.
    RefreshSceneData();
    areLogsLoading = false;
}

// A missing field takes the default written here, not the value held before. Without
// bp_energy_spent_per_judge, for example, the price becomes 0 and OnPressJudge asks for no energy.
void BeautyPageant::ReadTunables(const Json& answer) {
    PriceEnergyForJudging = answer.TryGetInt("bp_energy_spent_per_judge", 0);
    RewardPassForJudging = answer.TryGetInt("passes_won_per_judge", 2);
    PricePassForCompeting = answer.TryGetInt("passes_spent_per_compete", 1);
    PassesLimit = answer.TryGetInt("passes_limit", 99);
}

void BeautyPageant::ReadUnclaimedRewards(const Json& answer) {
    unclaimedRewardsCount = answer.TryGetInt("unclaimed_rewards_cnt");
    // Amounts that do not come as an object leave both sums at 0, so no total of an earlier answer
    // stays behind.
    const Json& amounts = answer["unclaimed_rewards_amount"];
    unclaimedRewardsAmount = amounts.IsObject() ? amounts.TryGetInt("dollars") : 0;
    unclaimedKeysRewardsAmount = amounts.IsObject() ? amounts.TryGetInt("keys") : 0;
}

// Only switches the promotion on: an answer without one, or with less than 1 left, leaves the flag
// as it was. While the tutorial is enabled the promotion is not read at all.
void BeautyPageant::ReadPromotion(const Json& answer) {
    if (!answer.Has("active_promotion") || TutorialData.isEnabled) return;
    const Json& promotion = answer["active_promotion"];
    if (promotion.IsObject() && promotion.Has("time_left") && promotion.TryGetInt("time_left") >= 1)
        StaticData.isPageantBlackFridayPromoActive = true;
}

// The two lists need different parsers, as active and finished entries are read differently.
// Entries that are not objects are skipped, and a list that cannot be had adds no rows, so the
// result may be empty but is still usable.
std::vector<BeautyPageantDataPtr> BeautyPageant::ReadDuels(const Json& answer) {
    std::vector<BeautyPageantDataPtr> list;
    if (auto active = TryGetDuelsList(answer, "active_duels")) {
        for (const Json& entry : *active) {
            if (entry.IsObject()) list.push_back(BeautyPageantData::ParseLogEntryActive(entry));
        }
    }
    if (auto finished = TryGetDuelsList(answer, "finished_duels")) {
        for (const Json& entry : *finished) {
            if (entry.IsObject()) list.push_back(BeautyPageantData::ParseLogEntry(entry));
        }
    }
    return list;
}

// Asks for the page in duelLogsPage, which the handlers have already moved on to the next one to
// load.
void BeautyPageant::GetBeautyPageantLogs() {
    areLogsLoading = true;
    GUIManager::instance->ShowLoadingIndicator(1);
    WebCom::instance->Request(this, "beautypageant/get/log", {{"page", duelLogsPage}},
                              &BeautyPageant::OnGetBeautyPageantLogsDone,
                              {.onEnd = {this, [] { GUIManager::instance->LoadingIndicatorClear(); }}});
}

void BeautyPageant::OnGetBeautyPageantLogsDone(const Json& answer) {
    // A page that is not an answer leaves the history loading, so that no later page is asked for.
    if (!answer.IsObject()) return;
    std::vector<BeautyPageantDataPtr> list = ReadDuels(answer);
    hasMoreDuelLogs = answer.TryGetBool("has_more_duel_logs");
    // The count moves only when the server says that more follows: page 2 with more behind it
    // makes the next request ask for page 3, while the last page leaves the number alone.
    if (hasMoreDuelLogs) ++duelLogsPage;
    // No ClearData comes first, unlike at the theme's end, because this is a further page of the
    // same history.
    panelScroller->SetData(list);
    areLogsLoading = false;
}

// The header's numbers and her energy

void BeautyPageant::RefreshSceneData() {
    txtPassAmount->SetText(Utilities::FormatNumbers(PlayerData.beauty_pageant_pass, true, false));
    for (const auto& label : {txtPriceAmountJudge, txtPriceAmountJudgeAgain})
        label->SetText(std::to_string(PriceEnergyForJudging));
    for (const auto& label : {txtPriceAmountCompete, txtPriceAmountCompeteAgain})
        label->SetText(std::to_string(PricePassForCompeting));
    SetTimer(PlayerData.beauty_pageant_energy_time);
    for (const auto& label : goPromoLabels) label->SetActive(StaticData.isPageantBlackFridayPromoActive);
}

// Each refresh starts one more routine and leaves the earlier ones waiting. With three refreshes
// for the deadline 500, the first routine to wake at 500 records it in askedDeadline and asks; the
// other two find it there and end.
void BeautyPageant::SetTimer(double timeToNextUpdate) {
    StartRoutine(UpdateTimerRoutine(timeToNextUpdate));
}

Routine BeautyPageant::UpdateTimerRoutine(double nextUpdateTime) {
    // A deadline of zero or less means that no refill is awaited.
    if (nextUpdateTime <= 0) co_return;
    co_await Until([nextUpdateTime] { return Time::RealSinceStart() >= nextUpdateTime; });
    // An answer that leaves the deadline as it was must not ask again, or it would ask once a round trip.
    if (askedDeadline == nextUpdateTime) co_return;
    // Recorded before the request, because the answer's refresh starts a new routine. If the
    // deadline has not changed, that routine finds it already past and would ask again at once.
    askedDeadline = nextUpdateTime;
    UpdatePageantData();
}

void BeautyPageant::UpdatePageantData() {
    // One request at a time: the energy timer and a compete answer without a pass count can both
    // end up here.
    if (isLoadingData) return;
    isLoadingData = true;
    WebCom::instance->Request(this, "lady/info/my", {}, &BeautyPageant::OnUpdatePageantDataRequestDone,
                              {.onEnd = {this, [this] { isLoadingData = false; }}});
}

void BeautyPageant::OnUpdatePageantDataRequestDone(const Json& answer) {
    // Cleared here for an answer that arrived, and in onEnd for a request that ends without
    // calling this handler.
    isLoadingData = false;
    if (!answer.IsObject()) return;
    PlayerData.Parse(answer);
    // Also starts the wait for the new energy deadline, which the parsed player data has just
    // brought.
    RefreshSceneData();
}

void BeautyPageant::UpdateNotifications() {
    const bool shows = unclaimedRewardsCount > 0;
    goNotification->SetActive(shows);
    pulseNotification->SetPulsing(shows);
    // Puts the badge back to its plain size, whatever scale the pulse had reached.
    pulseNotification->node->SetScale(1);
    if (shows) txtNotificationCount->SetText(std::to_string(unclaimedRewardsCount));
}

// The theme

void BeautyPageant::SetTheme(const std::optional<BeautyPageantThemeData>& themeData) {
    // Without a theme the one on display stays, and so does its countdown.
    if (!themeData) return;
    goThemeContainer->SetActive(true);
    const std::string& theme = themeData->theme;
    txtTheme->SetText(Translation::isRTL ? Translation::FixArabicString(theme) : theme);
    // A theme with 60 seconds left is shown and counted as 62.
    const int seconds = themeData->timeLeft + kThemeGrace;
    Translation::SetText(&*txtThemeTimeLeft, Utilities::GetFormattedRemainingTime(seconds));
    // The judge panel's search answers also set the theme, so a countdown may be running. Left
    // alone it would write to the same label and ask for the data a second time at its end.
    themeCountdown.Stop();
    themeCountdown = StartRoutine(UpdateThemeTimer(seconds));
    goThemeThumbnailContainer->SetActive(false);
}

Routine BeautyPageant::UpdateThemeTimer(int seconds) {
    // Ends without asking the server, so that a theme long past cannot set off one request after
    // another. With the grace of 2, a time left of 0 still counts down 2 seconds, while -2 or less
    // stops here.
    if (seconds < 1) co_return;
    // The end is fixed on the real-time clock, so uneven steps do not add up to a late finish.
    const double end = Time::RealSinceStart() + seconds;
    float counter = 0;
    while (Time::RealSinceStart() < end) {
        co_await FixedStep();
        counter += Time::Delta();
        // The steps are summed up so that the label is written about once a second, not at each
        // step.
        if (counter < 1) continue;
        counter = 0;
        Translation::SetText(&*txtThemeTimeLeft, Utilities::GetFormattedRemainingTime(end - Time::RealSinceStart()));
    }
    // The handle is emptied first, so that the SetTheme which the answer brings has no finished
    // countdown to stop.
    themeCountdown = {};
    GetBeautyPageantData();
}

// Buttons

void BeautyPageant::OnPressJudge() {
    if (PlayerData.beauty_pageant_energy < PriceEnergyForJudging)
        return GUIManager::instance->ShowNotEnoughBeautyPageantEnergy();
    // Without a record the panel starts searching for a pair to judge.
    panelJudge->ShowJudging(nullptr);
}

void BeautyPageant::OnPressCompete() {
    if (PlayerData.beauty_pageant_pass < PricePassForCompeting)
        return GUIManager::instance->ShowErrorPopup(Translate("beautypageant_compete_no_passes"));
    // Read before the request, since its answer opens the panel. The panel's own button logs
    // BeautyPageant_CompeteAgain, so only a press from the scene logs this event.
    const bool fromScreen = !panelJudge->IsActive();
    CompeteRequest();
    if (fromScreen) AnalyticsManager::LogGenericEvent("BeautyPageant_Compete");
}

void BeautyPageant::CompeteRequest() {
    // The scene's button and the panel's both lead here, and a second press before the request
    // ends must not enter her twice.
    if (isWaiting) return;
    isWaiting = true;
    PostFields fields;
    if (IsTutorialActive) fields.Add("is_tutorial_competing", "true");
    GUIManager::instance->ShowLoadingIndicator(1);
    WebCom::instance->Request(this, "beautypageant/compete", fields, &BeautyPageant::OnCompeteRequestDone,
                              {.onEnd = {this, [this] {
                                             isWaiting = false;
                                             GUIManager::instance->LoadingIndicatorRequestDone();
                                         }}});
}

void BeautyPageant::OnCompeteRequestDone(const Json& answer) {
    isWaiting = false;
    if (answer.IsObject() && answer.TryGetString("status") == "1" && answer.Has("duel")) {
        BeautyPageantDataPtr record = BeautyPageantData::ParseDuelActive(answer);
        // The server may have found an opponent at once; then the duel goes straight to waiting
        // for a judge.
        if (record->IsWaitingForOpponent())
            panelJudge->ShowWaitingOpponent(record);
        else
            panelJudge->ShowWaitingJudge(record);
        panelScroller->SetData(record);
        const int passes = answer.TryGetInt("beauty_pageant_pass", -1);
        // -1 stands for a missing count, as 0 is a real one: her last pass spent. Without a count
        // the player's data is asked for instead.
        if (passes != -1) {
            PlayerData.beauty_pageant_pass = passes;
            RefreshSceneData();
        } else {
            UpdatePageantData();
        }
        return;
    }
    if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
}

void BeautyPageant::OnPressOpenScroller() {
    panelScroller->Show();
}

void BeautyPageant::OnPressWardrobe() {
    // Set before the transition, so that the way back and the kind of store are in place when the
    // next scene opens.
    SceneBackButton::PreviousSceneName = "BeautyPageant";
    StaticData.storeType = StoreType::Lady;
    GUIManager::instance->TransitionToNextScene("Wardrobe");
    AnalyticsManager::LogGenericEvent("BeautyPageant_Go_Wardrobe");
}

void BeautyPageant::OnPressBeautySalon() {
    SceneBackButton::PreviousSceneName = "BeautyPageant";
    StaticData.storeType = StoreType::Lady;
    GUIManager::instance->TransitionToNextScene("BeautySalon");
    AnalyticsManager::LogGenericEvent("BeautyPageant_Go_BeautySalon");
}

void BeautyPageant::OnPressAddEnergy() {
    GUIManager::instance->OnVipShopClick(2);
}

void BeautyPageant::OnClickOpenTalents() {
    TalentViewController::Instance()->Open(TalentViewController::LuckyTalentId);
}

// The socket room

void BeautyPageant::JoinPageantSocketRoom(const std::string& room, const Json& eventsList) {
    // Without a manager isSocketConnected stays false, so the next data answer tries to join
    // again.
    if (!GameSocketManager::Instance) return;
    GameSocketManager::Instance->JoinSocketRoom(room);
    for (const Json& name : eventsList.Items())
        GameSocketManager::Instance->SubscribePageantEvent(name.Text(), {this, &BeautyPageant::OnPageantSocketEvent});
    isSocketConnected = true;
}

// An event carries either a list under "duels" or one duel as the payload itself. Refused entries
// of a list are skipped silently, while a refused single payload shows its message.
void BeautyPageant::OnPageantSocketEvent(const Json& payload) {
    if (!payload.IsObject()) return;
    if (payload.Has("duels")) {
        const Json& duels = payload["duels"];
        if (!duels.IsList()) return;
        for (const Json& element : duels.Items()) {
            if (element.IsObject() && element.TryGetString("status") != "0") ManageSocketDuel(element);
        }
        return;
    }
    if (payload.TryGetString("status") != "0") return ManageSocketDuel(payload);
    if (payload.Has("message")) GUIManager::instance->ShowErrorPopup(payload.TryGetString("message"));
}

// The fields present tell the duel's stage: no second_lady means that it still lacks an opponent,
// second_lady alone that it waits for a judge, and winner_flag with it that it is decided. The
// history is updated at each stage, the judge panel only if it is open on this very duel.
void BeautyPageant::ManageSocketDuel(const Json& data) {
    if (!data.Has("second_lady")) return panelScroller->UpdateData(BeautyPageantData::ParseDuelActive(data));
    if (data.Has("winner_flag")) {
        BeautyPageantDataPtr record = BeautyPageantData::ParseDuelFinished(data);
        panelScroller->UpdateData(record);
        // A finished record is matched by its report's id, so one without a report reaches the
        // history only. With no duel on view CurrentDuelId is empty and matches nothing.
        if (panelJudge->IsOpen() && record->report && panelJudge->CurrentDuelId() == record->report->duelId)
            panelJudge->ShowPreview(record);
        return;
    }
    BeautyPageantDataPtr record = BeautyPageantData::ParseDuelActive(data);
    panelScroller->UpdateData(record);
    // Once the shown duel's status is above 1 the view is left as it is, and only the history
    // takes the update.
    if (panelJudge->IsOpen() && panelJudge->CurrentDuelId() == record->duelId && panelJudge->CurrentDuelStatus() <= 1)
        panelJudge->ShowWaitingJudge(record);
}

} // namespace velmora
