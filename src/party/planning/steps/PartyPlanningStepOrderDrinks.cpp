/*
 * Runs the drinks step, which has two faces: a grid to choose a drink from, and the order of the
 * chosen drink with its progress and boosters. The step's answer decides which face shows, so
 * choosing a drink, starting an order and reaching the end of the countdown ask for the step again
 * instead of redrawing by themselves. The countdown stores its end as a moment on the real clock,
 * which lets it resume after the panel was hidden. Boosters are bought from a popup of packs, and
 * a purchase adds to the shown count without asking for the step again.
 */
#include "party/planning/steps/PartyPlanningStepOrderDrinks.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/time/Time.h"
#include "party/planning/views/PlanningChoices.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepOrderDrinks);

using PlanningChoices::ShowFace;

// The answer

PartyPlanningStepOrderDrinks::PackData PartyPlanningStepOrderDrinks::PackData::Parse(const std::string& key,
                                                                                     const Json& value) {
    // The member's key is the amount and its value the price, so "5": "20" becomes a pack of 5 for
    // 20. Both stay text here and are parsed where a number is needed.
    return {.amount = key, .price = value.Text()};
}

std::vector<PartyPlanningStepOrderDrinks::PackData> PartyPlanningStepOrderDrinks::ParsePacks(const Json& prices) {
    std::vector<PackData> packs;
    // Prices that are not an object give no packs, and DisplayPacks then opens no popup.
    if (!prices.IsObject()) return packs;
    for (const auto& [amount, price] : prices.Members()) packs.push_back(PackData::Parse(amount, price));
    return packs;
}

float PartyPlanningStepOrderDrinks::ParseSeconds(const Json& value) {
    // Accepts a decimal comma as well as a point: "12,5" is read as 12.5. A text that doesn't
    // parse counts as 0 seconds.
    return static_cast<float>(ParseDouble(Replace(value.Text(), ",", ".")).value_or(0));
}

// The step

void PartyPlanningStepOrderDrinks::OnCreate() {
    translatedOrder = Translate("planning_drinks_order");
    // The two templates serve only as patterns for the grid's cells and the packs, so they are
    // hidden themselves.
    drinkButtonTemplate->SetActive(false);
    packTemplate->SetActive(false);
    btnOrder->onClick.Connect(this, &PartyPlanningStepOrderDrinks::OnPressOrderButton);
    btnCheckOrder->onClick.Connect(this, &PartyPlanningStepOrderDrinks::OnPressCheckOrderButton);
    btnBoosterDuration->onClick.Connect(this, &PartyPlanningStepOrderDrinks::OnPressBoosterTimeButton);
    btnBoosterChance->onClick.Connect(this, &PartyPlanningStepOrderDrinks::OnPressBoosterPercentButton);
    btnBuySelectedPack->onClick.Connect(this, &PartyPlanningStepOrderDrinks::OnPressBuySelectedPack);
    btnMoreInfo->onClick.Connect(this, &PartyPlanningStepOrderDrinks::OnPressMoreInfo);
}

void PartyPlanningStepOrderDrinks::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    GetStepData();
    Translation::SetTextByTag(txtTitle, "planning_drinks_title");
    Translation::SetTextByTag(txtDescription, "planning_drinks_description");
    Translation::SetText(txtOrder, translatedOrder);
    Translation::SetTextByTag(txtCheckOrder, "planing_drinks_check_order");
    Translation::SetTextByTag(txtBuySelectedPack, "global_buy");
}

void PartyPlanningStepOrderDrinks::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    // A hidden panel runs no countdown: back on the tab, the order runs on to the end that it had.
    if (orderResultTime > 0) StartCountdown(-1);
}

void PartyPlanningStepOrderDrinks::OnGetStepDataDone(const Json& answer) {
    isStepCompleted = ReadCompleted(answer);
    const Json& data = answer["data"];
    boosterPacks = ParsePacks(data["boosterPrices"]);
    selectedDrink = ToLower(data["drink"].Text());
    // The text "false" in place of a drink means that none is chosen yet. The key was lowercased
    // first, so "False" matches too, and the translation tags and the picture path below get the
    // lowercase form.
    if (selectedDrink == "false") {
        ShowChoiceFace(true);
        UpdateDrinksGrid(data["completedDrinks"]);
        return;
    }
    ShowChoiceFace(false);
    Translation::SetTextByTag(txtDrinkName, "planning_drinks_drink_" + selectedDrink);
    Translation::SetTextByTag(txtDrinkDescription, "planning_drinks_drink_description_" + selectedDrink);
    rawImgDrink->Load(Replace(DrinkImagePath, "{0}", selectedDrink));
    if (data["data"].IsObject()) ShowOrder(data["data"]);
}

void PartyPlanningStepOrderDrinks::ShowChoiceFace(bool isChoice) {
    ShowFace(*cgChoice, isChoice);
    ShowFace(*cgOrder, !isChoice);
    // The booster buttons are switched together with the order face, since boosters belong to a
    // chosen drink.
    btnBoosterDuration->node->SetActive(!isChoice);
    btnBoosterChance->node->SetActive(!isChoice);
}

void PartyPlanningStepOrderDrinks::UpdateDrinksGrid(const Json& completedDrinks) {
    // Marks only drinks the map already has, so an unknown key in the answer adds no cell to the
    // grid.
    for (const Json& key : completedDrinks.Items())
        if (drinks.contains(key.Text())) drinks[key.Text()] = true;
    PlanningChoices::ShowGrid({.parent = trDrinksGrid.Get(),
                               .cell = &drinkButtonTemplate,
                               .done = &drinks,
                               .nameTag = "planning_drinks_drink_",
                               .picturePath = DrinkImagePath},
                              *this, [this](const std::string& key) { OnPressOrderDrinkButton(key); });
}

void PartyPlanningStepOrderDrinks::ShowOrder(const Json& order) {
    // The decorations are matched to the drink by a key that counts from 1: drink "3" shows the
    // one at index 2. A key that matches no position hides them all.
    for (size_t index = 0; index < goDecorations.size(); ++index)
        goDecorations[index]->SetActive(selectedDrink == std::to_string(index + 1));
    // The item counts are keyed from "1" as well, so the first label reads items["1"].
    const Json& items = order["workerData"]["items"];
    for (size_t index = 0; index < txtItems.size(); ++index)
        txtItems[index]->SetText(items[std::to_string(index + 1)].Text() + "/" + ItemsTargetAmount);
    txtBoosterChance->SetText(order["item"][BoosterTypeChance].Text());
    txtBoosterDuration->SetText(order["item"][BoosterTypeDuration].Text());
    timeLeft = ParseSeconds(order["timeLeft"]);
    // Tells three states apart. A total time means that the order is running; no time left
    // together with an entry "0" in workerData means that it waits to be checked; anything else
    // leaves the order button open. The total time is tested first, so it wins over the others.
    if (order.Has("totalTime")) {
        timeTotal = ParseSeconds(order["totalTime"]);
        btnOrder->node->SetActive(false);
        btnCheckOrder->node->SetActive(false);
        goProgress->SetActive(true);
        StartCountdown(timeLeft);
    } else if (timeLeft <= 0 && order["workerData"].Has("0")) {
        btnOrder->node->SetActive(false);
        btnCheckOrder->node->SetActive(true);
        goProgress->SetActive(true);
        // No countdown is started in this state, so the full bar and the zero time are set by
        // hand.
        imgProgress->SetNormalizedValue(1);
        txtTimer->SetText(Utilities::TimeFormat(0));
    } else {
        btnOrder->node->SetActive(true);
        btnCheckOrder->node->SetActive(false);
        goProgress->SetActive(false);
    }
}

// The order's countdown

void PartyPlanningStepOrderDrinks::StartCountdown(float secondsLeft) {
    // The previous countdown has to stop first, or two routines would write to the same bar and
    // label and both could ask for the step at the end.
    countdown.Stop();
    countdown = StartRoutine(UpdateTimerRoutine(secondsLeft));
}

// Counts to a fixed end instead of subtracting steps. With the clock at 100 and 30 seconds left
// the end is 130; if the panel is hidden at 110 and shown again at 125, the call with -1 keeps 130
// and goes on with 5 seconds left.
Routine PartyPlanningStepOrderDrinks::UpdateTimerRoutine(float secondsLeft) {
    // A negative time runs on to the end already set.
    if (secondsLeft > 0) orderResultTime = static_cast<float>(Time::RealSinceStart()) + secondsLeft;
    while (orderResultTime > 0) {
        const float now = static_cast<float>(Time::RealSinceStart());
        if (now >= orderResultTime) {
            // Cleared before asking, so that OnEnable does not take up a countdown that has
            // already ended.
            orderResultTime = 0;
            GetStepData();
            co_return;
        }
        timeLeft = orderResultTime - now;
        // The bar shows the part that has passed: with 15 of 60 seconds left it stands at 0.75.
        // The test on the total keeps the division away from zero.
        if (timeTotal > 0) imgProgress->SetNormalizedValue(1 - timeLeft / timeTotal);
        // The cast drops the fraction, so 4.9 seconds left are shown as 4.
        txtTimer->SetText(Utilities::TimeFormat(static_cast<int>(timeLeft)));
        co_await FixedStep();
    }
}

// Her choices

void PartyPlanningStepOrderDrinks::OnPressOrderDrinkButton(const std::string& key) {
    if (!IsLoading()) SelectDrinkRequest(key);
}

void PartyPlanningStepOrderDrinks::SelectDrinkRequest(const std::string& key) {
    WebCom::instance->Request(this, "party/planning/drinks/select", {{"step", stepKey}, {"drink", key}},
                              &PartyPlanningStepOrderDrinks::OnSelectDrinkRequestDone, Loading());
}

void PartyPlanningStepOrderDrinks::OnSelectDrinkRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // A refusal leaves the grid as it is. Otherwise the new answer brings the order face, because
    // selectedDrink is set only from the step's data and not from the tapped key.
    if (IsRefusal(answer)) return ShowMessage(answer);
    GetStepData();
}

void PartyPlanningStepOrderDrinks::OnPressOrderButton() {
    if (!IsLoading()) StartDrinksRequest();
}

void PartyPlanningStepOrderDrinks::StartDrinksRequest() {
    WebCom::instance->Request(this, "party/planning/drinks/start", {{"step", stepKey}},
                              &PartyPlanningStepOrderDrinks::OnStartDrinksRequestDone, Loading());
}

void PartyPlanningStepOrderDrinks::OnStartDrinksRequestDone(const Json& answer) {
    if (!answer.IsObject()) return;
    // A message with "_" is a tag for no one to read.
    const std::string message = answer["message"].Text();
    if (answer.Has("message") && message.find('_') == std::string::npos)
        GUIManager::instance->ShowNotification(message);
    // The flag is set at once, before the fresh data arrives, so another answer with status "2"
    // does not announce the completion twice.
    if (!isStepCompleted && answer["status"].Text() == "2") {
        isStepCompleted = true;
        ShowStepCompletedPopup();
    }
    // Asked whatever the status was, so the buttons and the progress follow the server's state
    // after an unsuccessful start too.
    GetStepData();
}

void PartyPlanningStepOrderDrinks::OnPressMoreInfo() {
    InvokeOpenInfoAction(Translate("planning_drinks_drink_" + selectedDrink),
                         Translate("planning_drinks_drink_description_" + selectedDrink), goDrinkInfoItem.Get());
}

// Boosters

void PartyPlanningStepOrderDrinks::OnPressBoosterTimeButton() {
    if (IsLoading()) return;
    // Both booster buttons open the same packs; this type is what later tells the purchase which
    // booster she is buying.
    boosterCurrentType = BoosterTypeDuration;
    DisplayPacks("planing_drinks_popup_booster_duration");
}

void PartyPlanningStepOrderDrinks::OnPressBoosterPercentButton() {
    if (IsLoading()) return;
    boosterCurrentType = BoosterTypeChance;
    DisplayPacks("planing_drinks_popup_booster_chance");
}

void PartyPlanningStepOrderDrinks::DisplayPacks(const std::string& infoTag) {
    if (boosterPacks.empty()) return;
    Translation::SetTextByTag(txtPacksInfo, infoTag);
    trPacks->DestroyChildren();
    // The views and the selection are dropped together with the nodes they referred to, so each
    // opening starts with no pack chosen.
    boosterPackViews.clear();
    boosterPackSelected = {};
    for (size_t index = 0; index < boosterPacks.size(); ++index) {
        PackView* view = Utilities::AddChild(trPacks.Get(), packTemplate);
        view->txtAmount->SetText("+" + boosterPacks[index].amount);
        view->txtPrice->SetText(Utilities::FormatNumbers(ParseLong(boosterPacks[index].price).value_or(0)));
        view->Deselect();
        view->node->name = boosterPacks[index].amount;
        // The index is captured by value and fits both boosterPacks and boosterPackViews, because
        // one view is added for each pack in the same order.
        view->node->Get<Button>()->onClick.Connect(this, [this, index] { OnPressPack(index); });
        boosterPackViews.emplace_back(view);
    }
    // Buying stays off until OnPressPack selects a pack.
    SetBuyEnabled(false);
    packsPopup->Show();
}

void PartyPlanningStepOrderDrinks::SetBuyEnabled(bool isEnabled) {
    btnBuySelectedPack->SetInteractable(isEnabled);
}

void PartyPlanningStepOrderDrinks::OnPressPack(size_t index) {
    if (index >= boosterPackViews.size() || !boosterPackViews[index]) return;
    const Ref<PackView> pressed = boosterPackViews[index];
    // Has to be read before the selection is cleared below. Tapping pack A selects it and turns
    // buying on; tapping B then moves the selection to B; tapping B again clears it and turns
    // buying off.
    const bool wasSelected = boosterPackSelected == pressed;
    if (boosterPackSelected) boosterPackSelected->Deselect();
    boosterPackSelected = {};
    SetBuyEnabled(!wasSelected);
    if (wasSelected) return;
    pressed->Select();
    boosterPackSelected = pressed;
}

void PartyPlanningStepOrderDrinks::OnPressBuySelectedPack() {
    if (IsLoading() || !boosterPackSelected) return;
    // The pack is found by its node's place under trPacks, so the packs must remain the first
    // children there and keep the order of boosterPacks.
    const size_t index = boosterPackSelected->node->SiblingIndex();
    if (index >= boosterPacks.size()) return;
    // Pack and type are copied because the callback below may run later, when a new answer could
    // have replaced boosterPacks or another booster button could have changed the type.
    const PackData pack = boosterPacks[index];
    const int price = ParseInt(pack.price).value_or(0);
    const std::string type = boosterCurrentType;
    // The popup gets only the shortfall: with a price of 30 and 20 emeralds it is 10. The purchase
    // goes along as its callback and is not requested here.
    if (PlayerData.emeralds < price) {
        GUIManager::instance->ShowNotEnoughEmeralds(price - PlayerData.emeralds, {this, [this, pack, type] {
                                                                                      SetBuyEnabled(false);
                                                                                      BuyBoosterRequest(pack.amount,
                                                                                                        type);
                                                                                  }});
        return;
    }
    // Turned off ahead of the request, so a second tap on the button does not order the same pack
    // again.
    SetBuyEnabled(false);
    BuyBoosterRequest(pack.amount, type);
}

void PartyPlanningStepOrderDrinks::BuyBoosterRequest(const std::string& amount, const std::string& type) {
    // The answer handler needs the amount and the type that were sent, so the lambda carries them
    // along instead of reading the panel's current choice.
    WebCom::instance->Request(
        this, "party/planning/drinks/buy/booster", {{"step", stepKey}, {"amount", amount}, {"item", type}},
        [this, amount, type](const Json& answer) { OnBuyBoosterRequestDone(amount, type, answer); }, Loading());
}

void PartyPlanningStepOrderDrinks::OnBuyBoosterRequestDone(const std::string& amount, const std::string& type,
                                                           const Json& answer) {
    if (!answer.IsObject()) return;
    if (IsRefusal(answer)) return ShowMessage(answer);
    GUIManager::instance->UpdatePlayerResources();
    packsPopup->Hide();
    // The new count comes from the label itself: "2" and a pack of 5 give "7", and a label that
    // doesn't parse counts as 0. Any type other than the duration goes to the chance label.
    Label& owned = type == BoosterTypeDuration ? *txtBoosterDuration : *txtBoosterChance;
    owned.SetText(std::to_string(ParseInt(owned.Text()).value_or(0) + ParseInt(amount).value_or(0)));
}

void PartyPlanningStepOrderDrinks::OnPressClosePacks() {
    packsPopup->Hide();
}

} // namespace velmora
