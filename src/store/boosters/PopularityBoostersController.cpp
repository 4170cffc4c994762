/*
 * Opens the boosters panel, requests the list and keeps one row for each booster id, which the
 * tabs then show or hide. A list that fails is requested again after a pause, while retries remain
 * and the panel is open. Buying and consuming share one guard against repeated presses, and their
 * answers update the row in place.
 */
#include "store/boosters/PopularityBoostersController.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/records/PopularityStat.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(PopularityBoostersController);

Ref<PopularityBoostersController> PopularityBoostersController::Instance() {
    return SingleView(instance, "Prefabs/Panels/Boosters", GUIManager::instance->panelContainer);
}

void PopularityBoostersController::OnCreate() {
    tabs->onChanged.Connect(this, [this] {
        // Cleared before the rows change, so that a card hidden by the new tab does not keep its
        // actions open.
        selection.Clear();
        ShowRowsOfTab();
        scrollRect->SetVerticalNormalizedPosition(1);
    });
    btnBackground->onClick.Connect(this, [this] { selection.Clear(); });
}

void PopularityBoostersController::Open(int tabIndex, Action onShow, Action onClose, Action onConsume) {
    panelController->Open();
    panelController->contentAlphaTween->OnFinish.ConnectOnce(this, [this, onShow] {
        // If the panel is closed early, the next fade to finish may be the one that hides it, and
        // onShow must not run then.
        if (!panelController->isHidingInProgress) onShow();
    });
    panelController->onStartHide.ConnectOnce(this, onClose);
    onConsumed = std::move(onConsume);
    tabs->SelectTab(tabIndex);
    Populate();
}

// The list

void PopularityBoostersController::Populate() {
    // ShowRowsOfTab takes a hidden loading circle as a sign that the list is in, and a failure
    // shows the circle again. Both therefore need onEnd to have run before them.
    WebCom::instance->Request(this, "vipshop/get/boosters", {{"fetchSorted", "true"}},
                              &PopularityBoostersController::GetBoostersRequestDone,
                              {.onEnd = {this, [this] { goLoadingCircle->SetActive(false); }},
                               .onFail = {this, &PopularityBoostersController::OnGetBoostersFailed}});
}

void PopularityBoostersController::OnGetBoostersFailed(const WebComError& error) {
    // The rows come only with an answer, and the arena's guide waits for them with the close button out of reach.
    if (!boostersRetries.OnNothing()) return WebCom::instance->RequestFailedGenericHandler(error);
    goLoadingCircle->SetActive(true);
    goEmpty->SetActive(false);
    boostersRetry = StartRoutine(PopulateAgain());
}

Routine PopularityBoostersController::PopulateAgain() {
    co_await Seconds(AnswerRetries::kPauseSeconds);
    // The panel may have closed during the pause. Nothing is lost by stopping, since Open requests
    // the list anyway.
    if (panelController->isPanelOpened && !panelController->isHidingInProgress) Populate();
}

void PopularityBoostersController::GetBoostersRequestDone(const Json& answer) {
    // A refusal brings no rows either.
    if (!answer.IsObject() || IsRefusal(answer))
        return OnGetBoostersFailed({.isHttpError = true, .error = "Unreadable response - vipshop/get/boosters"});
    boostersRetries.OnAnswer();
    // Rows are added or refreshed but not removed: a booster absent from a later answer keeps its
    // row and its last data. Members that are not objects make no row.
    for (const auto& [key, record] : answer.Members()) {
        if (!record.IsObject()) continue;
        const PopularityBooster booster = PopularityBooster::Parse(record);
        RowOf(booster.id).SetData(booster);
    }
    ShowRowsOfTab();
}

PopularityBoosterView& PopularityBoostersController::RowOf(const std::string& id) {
    // A new id gets an empty entry, and since this is a reference into the map, the assignment
    // below fills it. The buttons are connected only when the row is made, so a repeated list does
    // not make one press act twice.
    Ref<PopularityBoosterView>& view = boosterViews[id];
    if (view) return *view;
    view = Utilities::AddChild(rows, popularityPrefab);
    view->button->onClick.Connect(this, [this, view] { selection.Toggle(view); });
    view->btnBuy->onClick.Connect(this, [this, view] { OnPressBoosterBuy(view); });
    view->btnConsume->onClick.Connect(this, [this, view] { OnPressBoosterConsume(view); });
    return *view;
}

void PopularityBoostersController::ShowRowsOfTab() {
    const PopularityStat::Type stat{tabs->SelectedIndex()};
    // Starts as false during loading, so the empty notice cannot appear before the list. Otherwise
    // a single visible row is enough to turn it false.
    bool isEmpty = !goLoadingCircle->IsActive();
    for (const auto& [id, view] : boosterViews) {
        view->SetActive(stat == PopularityStat::Type::Unused || stat == PopularityStat::StringToType(view->data.name));
        isEmpty &= !view->IsActive();
    }
    goEmpty->SetActive(isEmpty);
}

// Buying and using

bool PopularityBoostersController::CheckButtonAvailable() {
    // Turns a press away while a request is open or the delay since the last accepted press still
    // runs. A rejected press does not extend that delay.
    if (isButtonClicked || !nextClickTime.HasPassed()) return false;
    nextClickTime = Deadline::In(buttonClickDelay);
    return true;
}

void PopularityBoostersController::OnPressBoosterBuy(Ref<PopularityBoosterView> view) {
    if (!CheckButtonAvailable()) return;
    // Whether her dollars suffice is left to the server.
    const Price price{view->data.currency, view->data.price};
    const bool isInGems = price.currency == Resource::Emeralds || price.currency == Resource::Diamonds;
    // Emeralds and diamonds are checked here, and a failed check sends no request.
    if (isInGems && !GUIManager::instance->ValidateSpending(price)) return;

    // The guard is held for the request, and CheckButtonAvailable reads it for both actions, so an
    // open purchase also blocks consuming, on every row.
    WebCom::instance->Request(this, "vipshop/buy/item", {{"id", view->data.id}},
                              [this, view](const Json& answer) { BuyBoosterDone(answer, *view); },
                              {.holding = isButtonClicked, .refreshesBalances = true});
    // Logged as the request goes out, so a purchase that the server refuses is logged too.
    AnalyticsManager::LogVipShopPurchase("BuyPopularityBooster", view->data.id);
}

void PopularityBoostersController::BuyBoosterDone(const Json& answer, PopularityBoosterView& view) {
    NotifyMessage(answer);
    // The message above is shown for either outcome, but the stock grows only if the purchase was
    // accepted.
    if (IsAccepted(answer)) view.IncrementAmount();
    // What was free may not be so a second time.
    if (view.data.price == 0) Populate();
}

void PopularityBoostersController::OnPressBoosterConsume(Ref<PopularityBoosterView> view) {
    if (!CheckButtonAvailable()) return;
    WebCom::instance->Request(this, "items/consume", {{"item_id", view->data.id}},
                              [this, view](const Json& answer) { ConsumeBoosterDone(answer, *view); },
                              {.holding = isButtonClicked});
    AnalyticsManager::LogVipShopPurchase("ConsumePopularityBooster", view->data.id);
}

void PopularityBoostersController::ConsumeBoosterDone(const Json& answer, PopularityBoosterView& view) {
    // Comes before the check for a refusal, so the actions close either way.
    view.ToggleActionButtons(false);
    if (ShowRefusal(answer)) return;
    view.DecrementAmountAndUpdateTimer();
    NotifyMessage(answer);
    // Last, so that the caller is told only of a successful use, with the row already showing the
    // new count and time.
    onConsumed();
}

} // namespace velmora
