/*
 * Runs the popularity panel on server answers: opening it requests the details, and the answer
 * fills PlayerData.stats, the header and the six rows. Training and resetting change nothing
 * locally by guesswork; once accepted, they request the details again, so figures and prices come
 * from the server. Rows call back into the panel for selection and training, with at most one row
 * open. Requests for details and for the reset belong to the panel, while training requests
 * outlive it, because their answer also changes the player's balances.
 */
#include "social/popularity/Popularity.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"
#include "core/state/records/PopularityNotifications.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "shell/hud/HeaderBar.h"
#include "store/boosters/PopularityBoostersController.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {
namespace {

using StatType = PopularityStat::Type;

// Seconds. With six rows the entrance takes 0.15 before the slide, five gaps of 0.05 and 0.2 at
// the end, 0.6 in all besides the first frame.
constexpr double kRowGap = 0.05;
constexpr double kAfterLastRow = 0.2;
constexpr double kBeforeSlide = 0.15;

// Reads one source's share of a stat, for example stats, then "club", then "value".
int PartOf(const Json& stat, std::string_view part) {
    return stat["stats"][part].TryGetInt("value");
}

// Any other text, including an empty one, counts as no trend.
int8_t FlagOf(const std::string& trend) {
    if (trend == "up") return 1;
    if (trend == "down") return -1;
    return 0;
}

} // namespace

REGISTER_COMPONENT(Popularity);

void Popularity::OnCreate() {
    btnReset->onClick.Connect(this, &Popularity::OpenResetPointsPopup);
    btnBoosters->onClick.Connect(this, [this] { OnClickOpenBoosters(boostersTabIndex); });
    btnResetConfirm->onClick.Connect(this, &Popularity::ResetPopularityPoints);
}

// The order must match the types array in OnGetDetailsDone, which pairs rows and stats by index.
// It is also the order in which the rows slide in.
std::array<Ref<PopularityStatRow>, 6> Popularity::Rows() const {
    return {styleRow, creativityRow, devotionRow, beautyRow, generosityRow, loyaltyRow};
}

const PopularityNotifications::Training* Popularity::GetStatNotificationsData(PopularityStat::Type type) {
    // Uses find, not the index operator, so that asking about an unknown stat doesn't add an empty
    // record to the shared map.
    const auto found = PopularityNotifications::notificationsData.find(type);
    return found == PopularityNotifications::notificationsData.end() ? nullptr : &found->second;
}

void Popularity::Open() {
    PanelController::Open();
    ShowLoading();
    RequestDetails();
}

void Popularity::Close() {
    // Both routines are stopped so that neither a waiting retry nor the entrance runs on behalf of
    // a closed panel.
    openingRoutine.Stop();
    detailsRetry.Stop();
    PanelController::Close();
    PopularityNotifications::OnPopularityCloseEvent(PlayerData.stats);
}

// The details

void Popularity::ShowLoading() {
    goMainContent->SetActive(false);
    goLoading->SetActive(true);
}

// A refresh after a training or a reset keeps the rows on screen, and the open row open, until the answer fills them.
void Popularity::RequestDetails() {
    WebCom::instance->Request(this, "popularity/get/details", {}, &Popularity::OnGetDetailsDone,
                              {.onFail = {this, &Popularity::OnGetDetailsFailed}});
}

void Popularity::OnGetDetailsFailed(const WebComError& error) {
    // The rows come only with an answer.
    if (!detailsRetries.OnNothing()) return WebCom::instance->RequestFailedGenericHandler(error);
    detailsRetry = StartRoutine(RequestDetailsAgain());
}

// The pause is followed by an ordinary request, whose failure comes back to OnGetDetailsFailed, so
// that method alone decides when the retries end.
Routine Popularity::RequestDetailsAgain() {
    co_await Seconds(AnswerRetries::kPauseSeconds);
    RequestDetails();
}

void Popularity::OnGetDetailsDone(const Json& answer) {
    // An answer that isn't an object takes the same retry path as a failed request, and none of
    // the state below is touched.
    if (!answer.IsObject())
        return OnGetDetailsFailed({.isHttpError = true, .error = "Unreadable response - popularity/get/details"});
    detailsRetries.OnAnswer();
    // Without "fp" in the answer, the balance already known is kept.
    PlayerData.fashionPoints = answer.TryGetInt("fp", PlayerData.fashionPoints);
    GUIManager::instance->Header->txtPopularity->UpdateNumber(PlayerData.fashionPoints, 1);
    txtFashionPoints->SetText(Utilities::FormatNumbers(PlayerData.fashionPoints, true));
    // Must precede the rows: it also sets isWeak, which each of them is given.
    ReadStats(answer);
    if (!TutorialData.isEnabled) PopularityNotifications::ParseStatsNotifications(answer);

    const std::array<StatType, 6> types = {StatType::Style,  StatType::Creativity, StatType::Devotion,
                                           StatType::Beauty, StatType::Generosity, StatType::Loyalty};
    const auto rows = Rows();
    for (size_t index = 0; index < rows.size(); ++index) rows[index]->PopulateStat(types[index], this, isWeak);
    goMainContent->SetActive(true);
    goLoading->SetActive(false);
    if (!shouldPlayOpeningAnimation) return;
    // Cleared before the routine starts, so later refreshes of this panel fill the rows without
    // repeating the entrance.
    shouldPlayOpeningAnimation = false;
    openingRoutine = StartRoutine(OpeningAnimation());
}

void Popularity::ReadStats(const Json& answer) {
    for (StatType type : PopularityStat::kAllTypes) {
        const Json& record = answer[PopularityStat::KeyOf(type)];
        // A stat missing from the answer keeps its earlier figures.
        if (!record.IsObject()) continue;
        PopularityStat& stat = PlayerData.stats[type];
        stat.total = record.TryGetInt("stats_all");
        stat.boyfriendAmount = PartOf(record, "boyfriend");
        stat.guildAmount = PartOf(record, "club");
        stat.directAmount = PartOf(record, "direct");
        stat.vipAmount = PartOf(record, "vip");
        // Loyalty has no fashion share and no prices to read, so the last three fields are left
        // alone.
        if (type == StatType::Loyalty) continue;
        stat.fashionAmount = PartOf(record, "fashion");
        stat.priceDollars = record["prices"].TryGetInt("dollars");
        stat.priceFp = record["prices"].TryGetInt("fp");
    }
    const Json& flags = answer["popularity_stat_flags"];
    // Without the flags, isWeak and the trends stay as they were; otherwise "up" becomes 1 and
    // "down" -1.
    if (!flags.IsObject()) return;
    isWeak = flags.TryGetInt("weak") > 0;
    for (StatType type : PopularityStat::kAllTypes)
        PlayerData.stats[type].flag = FlagOf(flags.TryGetString(PopularityStat::KeyOf(type)));
}

Routine Popularity::OpeningAnimation() {
    co_await EndOfFrame();
    // The layout group is off while the rows slide, so that it doesn't pull them back into place,
    // and on again after the last one.
    vgroupStats->SetEnabled(false);
    co_await Seconds(kBeforeSlide);
    if (tweenPositionMainContent) tweenPositionMainContent->Replay(true, 0);
    const auto rows = Rows();
    for (size_t index = 0; index < rows.size(); ++index) {
        // The first row is passed false and the others true.
        rows[index]->AnimateIn(index > 0);
        co_await Seconds(index + 1 < rows.size() ? kRowGap : kAfterLastRow);
    }
    vgroupStats->SetEnabled(true);
}

// Rows

void Popularity::OnStatClick(Ref<PopularityStatRow> row) {
    // Whatever row is open closes first. With A open, pressing B closes A and opens B, while
    // pressing A again closes it and leaves nothing selected.
    if (selectedStatRow) {
        selectedStatRow->Toggle(false);
        const bool wasPressed = selectedStatRow == row;
        selectedStatRow = {};
        selectedStat = StatType::Unused;
        if (wasPressed) return;
    }
    row->Toggle(true);
    selectedStatRow = row;
    selectedStat = row->statType;
}

// Training

void Popularity::TrainWithDollars(PopularityStatRow& row) {
    const PopularityStat& stat = PlayerData.stats[row.statType];
    // Loyalty skips the check because no price is read for it. For the others the popup names the
    // shortfall: at a price of 50 with 30 dollars in hand, it is 20.
    if (!row.IsLoyalty() && PlayerData.dollars < stat.priceDollars) {
        GUIManager::instance->ShowNotEnoughtDollars(stat.priceDollars - PlayerData.dollars);
        return;
    }
    row.SetDollarsBusy();
    const Ref<PopularityStatRow> target = &row;
    // An answer that never reaches the handler, such as an empty one, must not leave the row busy.
    const Action ready{target, [target] { target->EnableTrainButtons(); }};
    // The answer changes her balances even when the panel has gone meanwhile.
    WebCom::instance->Request(Forever(), "popularity/train", {{"type", PopularityStat::KeyOf(row.statType)}},
                              [this, self = Ref<Popularity>(this), target](const Json& answer) {
                                  // The panel's members are used only while self still holds; the
                                  // other branch is static and needs no panel.
                                  if (self)
                                      OnTrainDone(answer, target, false);
                                  else
                                      OnTrainDoneWithoutPanel(answer);
                              },
                              // Whether one that brought no answer counted, and what the next costs, the details tell.
                              {.onEnd = ready, .onFail = {this, [this] { RequestDetails(); }}});
}

void Popularity::TrainWithFashionPoints(PopularityStatRow& row) {
    // Training with points needs an open row; with none selected, nothing is sent.
    if (selectedStat == StatType::Unused) return;
    row.SetPointsBusy();
    const Ref<PopularityStatRow> target = &row;
    const Action ready{target, [target] { target->EnableTrainButtons(); }};
    // The price last read from the details is sent along, and a refusal comes back through
    // OnTrainDone.
    const PostFields fields{{"type", PopularityStat::KeyOf(row.statType)},
                            {"fp", PlayerData.stats[row.statType].priceFp}};
    WebCom::instance->Request(Forever(), "popularity/trainFp", fields,
                              [this, self = Ref<Popularity>(this), target](const Json& answer) {
                                  if (self)
                                      OnTrainDone(answer, target, true);
                                  else
                                      OnTrainDoneWithoutPanel(answer);
                              },
                              // Whether one that brought no answer counted, and what the next costs, the details tell.
                              {.onEnd = ready, .onFail = {this, [this] { RequestDetails(); }}});
}

void Popularity::OnTrainDone(const Json& answer, Ref<PopularityStatRow> row, bool withPoints) {
    // The answer to an accepted training carries the player's new figures in "lady_stats"; the
    // stats and prices of the rows follow with the details that OnTrainSuccess requests.
    if (IsAccepted(answer)) {
        OnTrainSuccess();
        PlayerData.Parse(answer["lady_stats"]);
        GUIManager::instance->PopulateHud();
        return;
    }
    // Whatever the refusal, she can try again, at the prices that the server asks now.
    OnTrainFailed(row);
    // A refusal without a message shows no popup; the row is ready again and the details are
    // already on their way.
    if (!answer.IsObject() || !answer.Has("message")) return;
    if (row) row->PlayInsufficientEffect(withPoints);
    GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
}

void Popularity::OnTrainFailed(Ref<PopularityStatRow> row) {
    // A refusal may come of a price that has changed since the details came: they tell what the next one costs.
    if (row) row->EnableTrainButtons();
    RequestDetails();
}

// Does the part of OnTrainDone that isn't tied to the panel: the balances and the HUD. There is no
// sound, row or details request, and a refusal is dropped.
void Popularity::OnTrainDoneWithoutPanel(const Json& answer) {
    if (!IsAccepted(answer)) return;
    PlayerData.Parse(answer["lady_stats"]);
    GUIManager::instance->PopulateHud();
}

void Popularity::OnTrainSuccess() {
    SoundManager::instance->PlayOneShot(popularityIncrease);
    RequestDetails();
    hasStatBeenIncreased = true;
    // The flags are fetched again only when the current scene is "Home".
    if (GUIManager::instance->currentScene == "Home") GUIManager::instance->GetNotificationsFlags();
}

// The reset

void Popularity::OpenResetPointsPopup() {
    // While a price request is running, another press neither reopens the popup nor sends a second
    // request.
    if (isPriceLoading) return;
    // Cleared before the request, so that a price left from an earlier opening can't be confirmed
    // while the new one is loading.
    isResetPriceShown = false;
    goResetPointsPopupContent->SetActive(false);
    goResetPointsContentLoading->SetActive(true);
    resetPointsPopup->Show();
    // The popup's content comes however the request ends, without a price shown when none came.
    WebCom::instance->Request(this, "popularity/get/reset/price", {}, &Popularity::OnGetResetPriceDone,
                              {.holding = isPriceLoading, .onEnd = {this, [this] {
                                                                        goResetPointsPopupContent->SetActive(true);
                                                                        goResetPointsContentLoading->SetActive(false);
                                                                    }}});
}

void Popularity::OnGetResetPriceDone(const Json& answer) {
    // The status is compared as text. On anything but "1" the earlier prices stay stored, but
    // isResetPriceShown remains false and the confirm does nothing.
    if (answer.TryGetString("status") != "1") {
        if (answer.IsObject() && answer.Has("message")) ShowMessage(answer);
        return;
    }
    const Json& prices = answer["resetPrice"];
    currentResetPrice = Price::Parse(prices["current"], "price");
    nextResetPrice = Price::Parse(prices["next"], "price");
    currentPrice->Show(currentResetPrice);
    nextPrice->Show(nextResetPrice);
    // Set last, once both prices are on screen; from here on the confirm button works.
    isResetPriceShown = true;
}

void Popularity::ResetPopularityPoints() {
    // A price that she has not seen, or a second tap, pays nothing.
    if (!isResetPriceShown || isResetting) return;
    // SendReset is handed over as the action to run once the price can be paid, so it may come
    // later than the tap.
    PayOrTopUp(currentResetPrice, Tests::EveryCurrency, {this, &Popularity::SendReset});
}

void Popularity::SendReset() {
    // Checked again because another reset may have started between the confirm and this call.
    if (isResetting) return;
    goLoadingResetPointsBtn->SetActive(true);
    WebCom::instance->Request(
        this, "popularity/reset/fashion_points", {}, &Popularity::OnResetDone,
        {.holding = isResetting, .onEnd = {this, [this] { goLoadingResetPointsBtn->SetActive(false); }}});
}

void Popularity::OnResetDone(const Json& answer) {
    if (answer.IsObject() && answer.Has("message")) ShowMessage(answer);
    // After a refusal the popup stays open, with the price still shown, so she can confirm again.
    if (!IsAccepted(answer)) return;
    RequestDetails();
    GUIManager::instance->UpdatePlayerResources();
    resetPointsPopup->Hide();
}

// Elsewhere

void Popularity::OnClickOpenBoosters(int tabIndex) {
    // A consumed booster changes her stats: the panel opens again, waiting for them.
    Action onConsume{this, [this] {
                         // Unlike the refresh after a training, this one hides the rows until the
                         // new details arrive.
                         ShowLoading();
                         RequestDetails();
                     }};
    // The first two actions hide and show this panel with SetActive, not Close, so its routines
    // aren't stopped and the close event isn't raised.
    PopularityBoostersController::Instance()->Open(tabIndex, {this, [this] { SetActive(false); }},
                                                   {this, [this] { SetActive(true); }}, std::move(onConsume));
}

} // namespace velmora
